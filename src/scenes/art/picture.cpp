/*
 * Records drawing calls as an ordered list of paint steps; no pixels are produced here. The shape
 * methods append through push and fill the fields their kind needs, include splices in another
 * picture's steps, and add hands the finished recipe to a sprite bank.
 */
#include "scenes/art/picture.h"

namespace art {

using Kind = engine::PaintOp::Kind;

Picture::Picture(int width, int height) {
  recipe_.width = width;
  recipe_.height = height;
}

// The reference points into the vector, so fill it before the next push, which may reallocate.
engine::PaintOp& Picture::push(Kind kind) {
  engine::PaintOp& op = recipe_.ops.emplace_back();
  op.kind = kind;
  return op;
}

void Picture::rect(Box box, Color color, float radius) {
  auto& op = push(Kind::Rect);
  op.x = box.x;
  op.y = box.y;
  op.w = box.w;
  op.h = box.h;
  op.radius = radius;
  op.color = color;
}

void Picture::ellipse(Vec2 centre, float rx, float ry, Color color) {
  auto& op = push(Kind::Ellipse);
  // The radii go into w and h, not the full size as in rect.
  op.x = centre.x;
  op.y = centre.y;
  op.w = rx;
  op.h = ry;
  op.color = color;
}

void Picture::polygon(std::vector<Vec2> points, Color color) {
  auto& op = push(Kind::Polygon);
  op.points = std::move(points);
  op.color = color;
}

void Picture::line(Vec2 from, Vec2 to, float thickness, Color color) {
  auto& op = push(Kind::Line);
  op.points = {from, to};
  op.w = thickness;
  op.color = color;
}

void Picture::glyph(const std::string& emoji, Vec2 centre, float size, bool mirror) {
  auto& op = push(Kind::Glyph);
  op.text = emoji;
  op.x = centre.x;
  op.y = centre.y;
  op.h = size;
  op.mirror = mirror;
}

void Picture::text(const std::string& text, Vec2 centre, float size, Color color) {
  auto& op = push(Kind::Text);
  op.text = text;
  op.x = centre.x;
  op.y = centre.y;
  op.h = size;
  op.color = color;
}

void Picture::include(Picture&& other, Vec2 offset) {
  for (engine::PaintOp& op : other.recipe_.ops) {
    // Lines and polygons keep their place only in points, so both forms are shifted.
    op.x += offset.x;
    op.y += offset.y;
    for (Vec2& point : op.points) point = {point.x + offset.x, point.y + offset.y};
    recipe_.ops.push_back(std::move(op));
  }
}

void Picture::sprite(const std::string& name, Box box, bool mirror) {
  auto& op = push(Kind::Sprite);
  op.text = name;
  // Stores the centre, unlike rect: a box at 10, 20 sized 100 by 40 gives 60, 40.
  op.x = box.cx();
  op.y = box.cy();
  op.w = box.w;
  op.h = box.h;
  op.mirror = mirror;
}

void add(engine::SpriteBank& bank, const std::string& name, Picture&& picture) {
  bank.add(name, std::move(picture).take());
}

}  // namespace art
