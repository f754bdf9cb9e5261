#include "engine/sdl/sprite_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/surfaces.h"

namespace engine::sdl {

SDL_Texture* SpriteCache::get(const SpriteBank& bank, int id, float scale) {
  // Another engine's bank numbers its sprites afresh.
  if (&bank != bank_) {
    entries_.clear();
    bank_ = &bank;
  }
  const int step = std::clamp(int(std::ceil(2 * std::log2(std::max(scale, 1e-3f)))), -16, 8);
  const int64_t key = int64_t(id) * 64 + (step + 16);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const Canvas picture = painter_.paint(bank, id, std::exp2(float(step) / 2));
    it = entries_.emplace(key, textureOf(renderer_, picture)).first;
    ++paints_;
  }
  return it->second.get();
}

}  // namespace engine::sdl
