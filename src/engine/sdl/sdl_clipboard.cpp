#include "engine/sdl/sdl_clipboard.h"

#include <memory>

#include <SDL.h>

namespace engine::sdl {

bool SdlClipboard::setText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlClipboard::text() const {
  if (!SDL_HasClipboardText()) return std::nullopt;
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (!text || !*text) return std::nullopt;
  return std::string(text.get());
}

}  // namespace engine::sdl
