#include "engine/sdl/sprite_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/sdl/surfaces.h"

namespace engine::sdl {

std::optional<SpriteCache::Picture> SpriteCache::exact(const SpriteBank& bank, int id, int width,
                                                       int height, bool greyed, Paint paint) {
  // Another engine's bank numbers its sprites afresh.
  if (&bank != bank_) {
    entries_.clear();
    msPerPixel_.clear();
    bank_ = &bank;
  }
  const int64_t key = (int64_t(id) << 33) | (int64_t(greyed) << 32) |
                      (int64_t(width & 0xffff) << 16) | (height & 0xffff);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (expectedMs(id, width, height) > paint.withinMs) return std::nullopt;
    it = entries_.emplace(key, painted(bank, id, width, height, greyed)).first;
    ++paints_;
  }
  it->second.lastUsed = now_;
  return it->second.picture;
}

SpriteCache::Entry SpriteCache::painted(const SpriteBank& bank, int id, int width, int height,
                                        bool greyed) {
  const auto start = std::chrono::steady_clock::now();
  Canvas canvas = painter_.paint(bank, id, width, height);
  if (greyed) canvas.greyOut();
  Entry entry{textureOf(renderer_, canvas), {}};
  entry.picture = {entry.texture.get(), canvas.width(), canvas.height(), canvas.opaque()};
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double pixels = double(canvas.width()) * double(canvas.height());
  if (pixels > 0) {
    msPerPixel_[id] = ms / pixels;
    paintedMs_ += ms;
    paintedPixels_ += pixels;
  }
  return entry;
}

bool SpriteCache::prepare(const SpriteBank& bank, int id) {
  if (!painter_.prepare(bank, id)) return false;
  ++preparations_;
  return true;
}

double SpriteCache::expectedMs(int id, int width, int height) const {
  const auto known = msPerPixel_.find(id);
  const double perPixel = known != msPerPixel_.end() ? known->second
                          : paintedPixels_ > 0       ? paintedMs_ / paintedPixels_
                                                     : 0;
  return perPixel * std::max(width, 1) * std::max(height, 1);
}

void SpriteCache::dropUnused(uint64_t keep) {
  std::erase_if(entries_, [&](const auto& e) { return e.second.lastUsed + keep < now_; });
}

std::optional<SpriteCache::Picture> SpriteCache::stepped(const SpriteBank& bank, int id,
                                                         float scale, bool greyed, Paint paint) {
  const int step = std::clamp(int(std::ceil(2 * std::log2(std::max(scale, 1e-3f)))), -16, 8);
  const float painted = std::exp2(float(step) / 2);
  const SpriteRecipe& recipe = bank.recipe(id);
  return exact(bank, id, SpritePainter::side(recipe.width, painted),
               SpritePainter::side(recipe.height, painted), greyed, paint);
}

}  // namespace engine::sdl
