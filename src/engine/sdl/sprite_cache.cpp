/*
 * Keeps painted sprites as textures, keyed by sprite, greyness and pixel size, and paints a
 * missing one when the caller's time limit allows. A request by scale is first turned into a pixel
 * size and then served like an exact one. A paint may spread over several calls, which add bands
 * of rows to the same entry until the last row is in. The time spent feeds the estimate that
 * decides whether the next paint fits.
 */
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
  // Sprite 3 in grey at 64 x 32 gives 3 << 33 | 1 << 32 | 64 << 16 | 32; each side has 16 bits to
  // itself.
  const int64_t key = (int64_t(id) << 33) | (int64_t(greyed) << 32) |
                      (int64_t(width & 0xffff) << 16) | (height & 0xffff);
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.done) {
    const int left = height - (it == entries_.end() ? 0 : it->second.rows);
    // With nothing timed yet the estimate is 0 ms, which fits any limit from 0 up; Never's -1 fits
    // nothing.
    const bool fits = expectedMs(id, width, left) <= paint.withinMs;
    if (!fits && !paint.inBands) return std::nullopt;
    if (it == entries_.end()) it = entries_.emplace(key, Entry{}).first;
    paintBands(it->second, bank, id, width, height, greyed, fits ? Paint::IfMissing : paint);
    it->second.lastUsed = now_;
    if (!it->second.done) return std::nullopt;
    ++paints_;
  }
  it->second.lastUsed = now_;
  return it->second.picture;
}

void SpriteCache::paintBands(Entry& entry, const SpriteBank& bank, int id, int width, int height,
                             bool greyed, Paint paint) {
  const auto start = std::chrono::steady_clock::now();
  auto spentMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  const int from = entry.rows;
  bool opaque = entry.rows == 0 || entry.picture.opaque;
  do {
    Canvas band = painter_.paintRows(bank, id, width, height, entry.rows, kBandRows);
    // A sprite that paints nothing has no picture.
    if (band.width() == 0) {
      // Done with a null texture, so later calls get an empty picture instead of painting again.
      entry = {};
      entry.done = true;
      return;
    }
    if (greyed) band.greyOut();
    if (!entry.texture) entry.texture = blankTexture(renderer_, band.width(), band.height());
    if (entry.texture) setRows(entry.texture.get(), band);
    opaque = opaque && band.opaque();
    entry.rows = band.top() + band.rows();
    entry.done = entry.rows >= band.height();
    entry.picture = {entry.texture.get(), band.width(), band.height(), opaque};
  } while (!entry.done && spentMs() + expectedMs(id, width, kBandRows) <= paint.withinMs);
  // Only this call's rows count: 64 rows of 100 pixels in 3.2 ms note 0.0005 ms per pixel.
  const double pixels = double(entry.picture.width) * double(entry.rows - from);
  if (pixels > 0) {
    const double ms = spentMs();
    msPerPixel_[id] = ms / pixels;
    paintedMs_ += ms;
    paintedPixels_ += pixels;
  }
}

bool SpriteCache::prepare(const SpriteBank& bank, int id) {
  if (!painter_.prepare(bank, id)) return false;
  ++preparations_;
  return true;
}

double SpriteCache::expectedMs(int id, int width, int rows) const {
  const auto known = msPerPixel_.find(id);
  const double perPixel = known != msPerPixel_.end() ? known->second
                          : paintedPixels_ > 0       ? paintedMs_ / paintedPixels_
                                                     : 0;
  return perPixel * std::max(width, 1) * std::max(rows, 1);
}

void SpriteCache::dropUnused(uint64_t keep) {
  // Adding keep, rather than subtracting it from now_, avoids unsigned wraparound in the first
  // ticks.
  std::erase_if(entries_, [&](const auto& e) { return e.second.lastUsed + keep < now_; });
}

std::optional<SpriteCache::Picture> SpriteCache::stepped(const SpriteBank& bank, int id,
                                                         float scale, bool greyed, Paint paint) {
  // Scale 1.2 gives 2 * log2(1.2) = 0.53, so step 1, painted at 1.41. The 1e-3 floor keeps the
  // logarithm finite for a scale of zero or less.
  const int step = std::clamp(int(std::ceil(2 * std::log2(std::max(scale, 1e-3f)))), -16, 8);
  const float painted = std::exp2(float(step) / 2);
  const SpriteRecipe& recipe = bank.recipe(id);
  return exact(bank, id, SpritePainter::side(recipe.width, painted),
               SpritePainter::side(recipe.height, painted), greyed, paint);
}

}  // namespace engine::sdl
