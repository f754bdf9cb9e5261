#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/sdl/handles.h"
#include "engine/sdl/sprite_painter.h"

namespace engine::sdl {

// Sprite textures, painted the first time a sprite is drawn and kept. A sprite at rest is
// painted at exactly the size it shows on screen, so drawing it copies pixels without
// scaling; a sprite whose size animates is painted at its size rounded up to a step of a
// factor of the square root of two, so the animation reuses a few pictures and stays sharp.
class SpriteCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the sprite paints nothing
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully covered: drawn without blending when not faded
  };

  SpriteCache(SDL_Renderer* renderer, SpritePainter& painter)
      : renderer_(renderer), painter_(painter) {}

  // Whether a missing picture is painted when asked for: when painting it is expected to take
  // at most withinMs (judged by the time its sprite, or any sprite, took per pixel before);
  // otherwise it is only reported missing. inBands paints what does not fit a band of rows at
  // a time, as many bands as fit (at least one), until its last row is painted.
  struct Paint {
    double withinMs;
    bool inBands = false;
    static const Paint IfMissing, Never;
  };
  // The rows painted at a time.
  static constexpr int kBandRows = 64;

  // The picture of sprite id of the bank painted at exactly width x height pixels, in
  // shades of grey when greyed; nullopt when it is not painted yet (or not to its last row) and
  // paint says not to.
  std::optional<Picture> exact(const SpriteBank& bank, int id, int width, int height,
                               bool greyed = false, Paint paint = Paint::IfMissing);
  // The picture of sprite id of the bank for showing at scale times its recipe's size,
  // painted at the next step up.
  std::optional<Picture> stepped(const SpriteBank& bank, int id, float scale, bool greyed = false,
                                 Paint paint = Paint::IfMissing);
  void clear() { entries_.clear(); }
  // The clock pictures are stamped with when used (the drawer's frame count); dropUnused()
  // drops the pictures not used for `keep` ticks of it (the splash's once the map shows, sizes
  // an animation passed through).
  void setTime(uint64_t now) { now_ = now; }
  void dropUnused(uint64_t keep);
  // How many sprite pictures were painted so far.
  int paints() const { return paints_; }
  // Renders what painting sprite id will need (its emoji) when not rendered yet; true when it
  // rendered any.
  bool prepare(const SpriteBank& bank, int id);
  // How many sprites had something rendered ahead of painting them so far.
  int preparations() const { return preparations_; }

 private:
  struct Entry {
    TextureHandle texture;
    Picture picture;
    uint64_t lastUsed = 0;
    int rows = 0;       // painted so far, from the top
    bool done = false;  // painted to the last row
  };
  // Paints the entry's next bands: all of them, or with inBands those that fit in withinMs (at
  // least one); the time it took noted.
  void paintBands(Entry& entry, const SpriteBank& bank, int id, int width, int height, bool greyed,
                  Paint paint);
  // What painting rows of the sprite at width pixels wide is expected to take.
  double expectedMs(int id, int width, int rows) const;

  SDL_Renderer* renderer_;
  SpritePainter& painter_;
  const SpriteBank* bank_ = nullptr;
  std::unordered_map<int64_t, Entry> entries_;
  // Milliseconds per pixel of each sprite's last paint, and of all paints.
  std::unordered_map<int, double> msPerPixel_;
  double paintedMs_ = 0, paintedPixels_ = 0;
  uint64_t now_ = 0;
  int paints_ = 0, preparations_ = 0;
};

inline constexpr SpriteCache::Paint SpriteCache::Paint::IfMissing{
    std::numeric_limits<double>::infinity()};
inline constexpr SpriteCache::Paint SpriteCache::Paint::Never{-1};

}  // namespace engine::sdl
