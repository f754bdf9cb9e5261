#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/components.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class Fonts;

// Everything that changes the pixels of a label's picture. The colour is not part of it:
// labels are painted white and tinted when drawn, so a colour or fade change costs nothing.
struct LabelLook {
  std::string text;
  int pixels = 0;
  int wrapWidth = 0;
  int boxHeight = 0;
  Label::Align align = Label::Align::Center;
  bool bold = false, outline = false;
  int visibleCharacters = -1;
  bool plain = false;
  friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

// Label pictures as textures, kept per label until its look changes. Pictures of labels that
// went undrawn for a while are dropped.
class LabelCache {
 public:
  struct Entry {
    LabelLook look;
    TextureHandle texture;  // null when nothing shows
    int width = 0, height = 0;
    uint64_t lastDrawn = 0;
  };

  LabelCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  const Entry& get(const Label& label, LabelLook look, uint64_t frame);
  // Drops the pictures not drawn in the last few frames.
  void dropUnused(uint64_t frame);
  void clear() { entries_.clear(); }
  // How many label pictures were painted so far.
  int renders() const { return renders_; }

 private:
  static constexpr uint64_t kKeptFrames = 120;
  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::unordered_map<const Label*, Entry> entries_;
  int renders_ = 0;
};

}  // namespace engine::sdl
