#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/sdl/canvas.h"
#include "engine/sprites.h"

namespace engine {
class Log;
}

namespace engine::sdl {

class Fonts;

// Turns a sprite's recipe into pixels: shapes through the canvas, emoji and text through the
// fonts, nested sprites by painting their own recipes into their boxes.
class SpritePainter {
 public:
  SpritePainter(Fonts& fonts, Log& log) : fonts_(fonts), log_(log) {}

  // The sprite painted into width x height pixels (at least one each way), stretched when
  // that is not the recipe's shape.
  Canvas paint(const SpriteBank& bank, int id, int width, int height);
  // The rows top .. top + rows of that picture alone. The nested sprites and texts it needs are
  // kept until a band reaches the picture's last row, so the next band does not paint them
  // again.
  Canvas paintRows(const SpriteBank& bank, int id, int width, int height, int top, int rows);
  // The pixels one side of a recipe takes at scale.
  static int side(int recipeSide, float scale);
  // Renders the emoji the sprite's recipe (and the recipes it nests) draws that are not
  // rendered yet, so that painting it later does not pay for them; true when it rendered any.
  bool prepare(const SpriteBank& bank, int id, int depth = 0);

 private:
  void paintInto(Canvas& canvas, const SpriteBank& bank, int id, float sx, float sy, int depth);
  void paintOp(Canvas& canvas, const SpriteBank& bank, const PaintOp& op, float sx, float sy,
               int depth);
  // An emoji at the emoji font's own size, rendered once per text.
  const Canvas& emoji(const std::string& text);
  // A text in the game font at a size, rendered once per picture painted (an outlined title
  // lays the same text ten times).
  const Canvas& text(const std::string& text, int pixels);
  // A nested sprite painted whole at width x height, once per picture painted.
  const Canvas& part(const SpriteBank& bank, const Sprite& inner, int width, int height, int depth);
  void warnOnce(const std::string& line);

  Fonts& fonts_;
  Log& log_;
  std::map<std::string, Canvas> emoji_;
  std::map<std::pair<std::string, int>, Canvas> texts_;
  std::map<std::tuple<int, int, int>, Canvas> parts_;
  std::set<std::string> warned_;
};

}  // namespace engine::sdl
