#include "engine/sdl/sprite_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/surfaces.h"

namespace engine::sdl {

SpriteCache::Picture SpriteCache::get(const SpriteBank& bank, int id, float scale, bool exact) {
  // Another engine's bank numbers its sprites afresh.
  if (&bank != bank_) {
    entries_.clear();
    bank_ = &bank;
  }
  if (!exact) {
    const int step = std::clamp(int(std::ceil(2 * std::log2(std::max(scale, 1e-3f)))), -16, 8);
    scale = std::exp2(float(step) / 2);
  }
  const SpriteRecipe& recipe = bank.recipe(id);
  const int64_t w = SpritePainter::side(recipe.width, scale);
  const int64_t h = SpritePainter::side(recipe.height, scale);
  const int64_t key = (int64_t(id) << 32) | (w << 16) | h;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const Canvas painted = painter_.paint(bank, id, scale);
    Entry entry{textureOf(renderer_, painted), {}};
    entry.picture = {entry.texture.get(), painted.width(), painted.height(), painted.opaque()};
    it = entries_.emplace(key, std::move(entry)).first;
    ++paints_;
  }
  return it->second.picture;
}

}  // namespace engine::sdl
