#pragma once
#include <string>
#include <vector>

#include "engine/sprites.h"

namespace engine {
class SpriteBank;
}

namespace art {

using engine::Color;
using engine::Vec2;

// An axis-aligned box in picture pixels (y down, origin top left).
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Box inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
};

// Collects the paint steps of one picture; one method per kind of step.
class Picture {
 public:
  Picture(int width, int height);

  float width() const { return float(recipe_.width); }
  float height() const { return float(recipe_.height); }
  Box bounds() const { return {0, 0, width(), height()}; }

  void rect(Box box, Color color, float radius = 0);
  void ellipse(Vec2 centre, float rx, float ry, Color color);
  // Keep polygons convex: every backend can fill those.
  void polygon(std::vector<Vec2> points, Color color);
  void line(Vec2 from, Vec2 to, float thickness, Color color);
  // An emoji, size pixels high, centred at the point.
  void glyph(const std::string& emoji, Vec2 centre, float size, bool mirror = false);
  // A text line in the game font, size pixels high, centred at the point.
  void text(const std::string& text, Vec2 centre, float size, Color color);
  // Another registered picture, scaled into the box.
  void sprite(const std::string& name, Box box, bool mirror = false);
  // The steps of another picture moved by offset, as if painted here: nothing of it is cut at
  // its own edges.
  void include(Picture&& other, Vec2 offset);

  engine::SpriteRecipe take() && { return std::move(recipe_); }

 private:
  engine::PaintOp& push(engine::PaintOp::Kind kind);
  engine::SpriteRecipe recipe_;
};

void add(engine::SpriteBank& bank, const std::string& name, Picture&& picture);

// Paints a picture of the size with draw(picture) and adds it to the bank under name.
template <class Draw>
void paint(engine::SpriteBank& bank, const std::string& name, int width, int height, Draw draw) {
  Picture picture(width, height);
  draw(picture);
  add(bank, name, std::move(picture));
}

}  // namespace art
