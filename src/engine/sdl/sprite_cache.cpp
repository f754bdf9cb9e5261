/*
 * Serves sprite pictures from a map of textures belonging to one bank at a time. stepped() turns a
 * scale into a pixel size and hands over to exact(), which finds the entry or paints, uploads and
 * stores it. Each lookup that yields a picture stamps its entry with the current clock, and
 * dropUnused() evicts by that stamp.
 */
#include "engine/sdl/sprite_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/surfaces.h"

namespace engine::sdl {

std::optional<SpriteCache::Picture> SpriteCache::exact(const SpriteBank& bank, int id, int width,
                                                       int height, bool greyed, Paint paint) {
  // Another engine's bank numbers its sprites afresh.
  if (&bank != bank_) {
    entries_.clear();
    bank_ = &bank;
  }
  const int64_t key = (int64_t(id) << 33) | (int64_t(greyed) << 32) |
                      (int64_t(width & 0xffff) << 16) | (height & 0xffff);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (paint == Paint::Never) return std::nullopt;
    Canvas painted = painter_.paint(bank, id, width, height);
    if (greyed) painted.greyOut();
    const bool opaque = painted.opaque();
    // The entry owns the texture and the picture only points at it, so a returned Picture is
    // usable until its entry is dropped. An empty painting is stored too, with a null texture, and
    // is not painted again.
    Entry entry{textureOf(renderer_, painted), {}};
    entry.picture = {entry.texture.get(), painted.width(), painted.height(), opaque};
    it = entries_.emplace(key, std::move(entry)).first;
    ++paints_;
  }
  it->second.lastUsed = now_;
  return it->second.picture;
}

void SpriteCache::dropUnused(uint64_t keep) {
  // Adding keep to the stamp avoids unsigned wrap while the clock is still below keep. With keep
  // 60 at tick 100, stamp 39 goes and 40 stays.
  std::erase_if(entries_, [&](const auto& e) { return e.second.lastUsed + keep < now_; });
}

std::optional<SpriteCache::Picture> SpriteCache::stepped(const SpriteBank& bank, int id,
                                                         float scale, bool greyed, Paint paint) {
  // Two steps make a doubling: scale 1.2 gives 2 * log2(1.2) = 0.53, so step 1 and a painted scale
  // of 1.41. The floor of 1e-3 keeps log2 finite for a scale of zero or less.
  const int step = std::clamp(int(std::ceil(2 * std::log2(std::max(scale, 1e-3f)))), -16, 8);
  const float painted = std::exp2(float(step) / 2);
  const SpriteRecipe& recipe = bank.recipe(id);
  return exact(bank, id, SpritePainter::side(recipe.width, painted),
               SpritePainter::side(recipe.height, painted), greyed, paint);
}

}  // namespace engine::sdl
