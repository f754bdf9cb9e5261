#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/sdl/handles.h"
#include "engine/sdl/sprite_painter.h"

namespace engine::sdl {

// Sprite textures, painted the first time a sprite is drawn and kept. A sprite is painted at
// the size it shows on screen, rounded up to a step of a factor of the square root of two, so
// it stays sharp at any window size while size animations reuse the same picture.
class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, SpritePainter& painter)
      : renderer_(renderer), painter_(painter) {}

  // The texture of sprite id of the bank, to be shown at scale times its recipe's size. Null
  // when the sprite paints nothing.
  SDL_Texture* get(const SpriteBank& bank, int id, float scale);
  void clear() { entries_.clear(); }
  // How many sprite pictures were painted so far.
  int paints() const { return paints_; }

 private:
  SDL_Renderer* renderer_;
  SpritePainter& painter_;
  const SpriteBank* bank_ = nullptr;
  std::unordered_map<int64_t, TextureHandle> entries_;
  int paints_ = 0;
};

}  // namespace engine::sdl
