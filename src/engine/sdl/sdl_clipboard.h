#pragma once
#include "engine/clipboard.h"

namespace engine::sdl {

// SDL's clipboard (the video subsystem must be running).
class SdlClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override;
  std::optional<std::string> text() const override;
};

}  // namespace engine::sdl
