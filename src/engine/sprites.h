#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math.h"

namespace engine {

class Log;

// One step of painting a picture. Coordinates are in the picture's own pixels, y down,
// origin at the top left.
struct PaintOp {
  enum class Kind {
    Rect,     // x, y, w, h filled; radius rounds the corners
    Ellipse,  // centred at x, y with radii w, h
    Polygon,  // points, filled
    Line,     // points[0] to points[1], thickness w
    Glyph,    // text drawn from the colour emoji font, centred at x, y, h pixels high
    Text,     // text in the game font, centred at x, y, h pixels high
    Sprite,   // another picture (by name in text), centred at x, y, scaled to w x h
  };
  Kind kind = Kind::Rect;
  float x = 0, y = 0, w = 0, h = 0, radius = 0;
  Color color = kWhite;
  std::string text;
  std::vector<Vec2> points;
  bool mirror = false;  // Glyph and Sprite: flipped horizontally
};

// How a picture is made. The backend paints it once at start-up; headless only the size counts.
struct SpriteRecipe {
  int width = 0, height = 0;
  std::vector<PaintOp> ops;
  // How opaque the painted picture is at a point in its own pixels, from the shapes alone
  // (texts and inner pictures count as their boxes), so touches can be tested without pixels.
  float opacityAt(Vec2 at) const;
};

// A picture handle. id < 0 means no picture.
struct Sprite {
  int id = -1;
  int width = 0, height = 0;
  explicit operator bool() const { return id >= 0; }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.id == b.id; }
  Vec2 nativeSize() const { return {float(width), float(height)}; }
};

// Every picture of the game by name.
class SpriteBank {
 public:
  Sprite add(const std::string& name, SpriteRecipe recipe);
  // The picture of that name, or none; a miss is logged once per name when a log is set.
  // The empty name asks for no picture and is never logged.
  Sprite find(const std::string& name) const;
  // Whether a picture of that name exists, never logged (for pictures made on first use).
  bool has(const std::string& name) const { return byName_.contains(name); }
  // From now on every name asked for but never registered gets one warning line.
  void reportMissingTo(Log* log) { log_ = log; }
  const SpriteRecipe& recipe(int id) const { return recipes_[id]; }
  const std::string& name(int id) const { return names_[id]; }
  int count() const { return static_cast<int>(recipes_.size()); }

 private:
  std::vector<SpriteRecipe> recipes_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> byName_;
  Log* log_ = nullptr;
  mutable std::unordered_set<std::string> missing_;
};

}  // namespace engine
