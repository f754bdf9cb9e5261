/*
 * Paints a sprite's recipe by walking its operations in order and drawing each one, scaled from
 * recipe units to pixels, onto a canvas that may hold only a band of the picture's rows. Nested
 * sprites go through the same walk on a canvas of their own, which is then drawn into the parent's
 * box. Rendered emoji are kept for the painter's lifetime, while texts and nested pictures are
 * kept only until a band reaches the last row, so the bands of one picture should be asked for
 * from top to bottom.
 */
#include "engine/sdl/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/surfaces.h"
#include "engine/sdl/text_block.h"

namespace engine::sdl {
namespace {

// Nested sprites deeper than this are taken for a loop in the recipes.
constexpr int kMaxDepth = 8;
// Also serves paint() as a row count that covers a picture of any height, since no side is larger.
constexpr int kMaxSide = 4096;

}  // namespace

int SpritePainter::side(int recipeSide, float scale) {
  return std::clamp(int(std::lround(float(recipeSide) * scale)), 1, kMaxSide);
}

Canvas SpritePainter::paint(const SpriteBank& bank, int id, int width, int height) {
  return paintRows(bank, id, width, height, 0, kMaxSide);
}

Canvas SpritePainter::paintRows(const SpriteBank& bank, int id, int width, int height, int top,
                                int rows) {
  if (id < 0 || id >= bank.count()) return {};
  const SpriteRecipe& recipe = bank.recipe(id);
  if (recipe.width <= 0 || recipe.height <= 0) {
    warnOnce("sprite " + bank.name(id) + " has no size");
    return {};
  }
  Canvas canvas(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide), top, rows);
  // The scale comes from the whole picture's size and not the band's, so that separately painted
  // bands line up.
  paintInto(canvas, bank, id, float(canvas.width()) / float(recipe.width),
            float(canvas.height()) / float(recipe.height), 0);
  if (canvas.top() + canvas.rows() >= canvas.height()) {
    texts_.clear();
    parts_.clear();
  }
  return canvas;
}

bool SpritePainter::prepare(const SpriteBank& bank, int id, int depth) {
  // The depth limit ends the recursion when recipes name each other in a circle.
  if (id < 0 || id >= bank.count() || depth >= kMaxDepth) return false;
  bool rendered = false;
  for (const PaintOp& op : bank.recipe(id).ops) {
    if (op.kind == PaintOp::Kind::Glyph && !emoji_.contains(op.text)) {
      emoji(op.text);
      rendered = true;
    } else if (op.kind == PaintOp::Kind::Sprite) {
      const Sprite inner = bank.find(op.text);
      // The recursive call stands before the ||, so it still runs when an earlier operation has
      // already rendered something.
      if (inner) rendered = prepare(bank, inner.id, depth + 1) || rendered;
    }
  }
  return rendered;
}

void SpritePainter::paintInto(Canvas& canvas, const SpriteBank& bank, int id, float sx, float sy,
                              int depth) {
  for (const PaintOp& op : bank.recipe(id).ops) paintOp(canvas, bank, op, sx, sy, depth);
}

void SpritePainter::paintOp(Canvas& canvas, const SpriteBank& bank, const PaintOp& op, float sx,
                            float sy, int depth) {
  using Kind = PaintOp::Kind;
  auto at = [sx, sy](Vec2 p) { return Vec2{p.x * sx, p.y * sy}; };
  // Corner radii and line widths have no direction, so they follow the smaller scale: at 2 x 3 a
  // line of width 4 is drawn 8 pixels wide.
  const float uniform = std::min(sx, sy);
  switch (op.kind) {
    case Kind::Rect:
      canvas.fillRect(op.x * sx, op.y * sy, op.w * sx, op.h * sy, op.radius * uniform, op.color);
      break;
    case Kind::Ellipse:
      canvas.fillEllipse(at({op.x, op.y}), op.w * sx, op.h * sy, op.color);
      break;
    case Kind::Polygon: {
      std::vector<Vec2> points;
      for (const Vec2& p : op.points) points.push_back(at(p));
      canvas.fillPolygon(points, op.color);
      break;
    }
    case Kind::Line:
      if (op.points.size() >= 2)
        canvas.drawLine(at(op.points[0]), at(op.points[1]), op.w * uniform, op.color);
      break;
    case Kind::Glyph: {
      const Canvas& glyph = emoji(op.text);
      if (glyph.height() == 0) break;
      // Only the height follows the recipe; the width keeps the emoji's proportions even in a
      // stretched sprite. A 136 x 128 glyph drawn 64 high is 68 wide.
      const float h = op.h * sy, w = float(glyph.width()) * h / float(glyph.height());
      canvas.drawCanvas(glyph, op.x * sx - w / 2, op.y * sy - h / 2, w, h, op.mirror);
      break;
    }
    case Kind::Text: {
      // The font size already includes the scale, so the text is drawn at its own size, centred on
      // the point, and coloured here.
      const Canvas& text = this->text(op.text, int(std::lround(op.h * sy)));
      canvas.drawCanvas(text, op.x * sx - float(text.width()) / 2,
                        op.y * sy - float(text.height()) / 2, float(text.width()),
                        float(text.height()), false, op.color);
      break;
    }
    case Kind::Sprite: {
      const Sprite inner = bank.find(op.text);
      // A size of zero must stop here, because part() divides by the inner sprite's width and
      // height.
      if (!inner || inner.width <= 0 || inner.height <= 0) {
        warnOnce("sprite recipe names an unknown sprite " + op.text);
        break;
      }
      if (depth >= kMaxDepth) {
        warnOnce("sprite " + op.text + " nests too deep (a loop?)");
        break;
      }
      const float top = (op.y - op.h / 2) * sy, h = op.h * sy;
      // A band the part does not reach does not paint it.
      if (top >= float(canvas.top() + canvas.rows()) || top + h <= float(canvas.top())) break;
      // The box is rounded up to whole recipe units before scaling: a width of 10.4 at scale 2
      // paints 22 pixels, drawn into 20.8.
      const Canvas& inside = part(bank, inner, side(int(std::ceil(op.w)), sx),
                                  side(int(std::ceil(op.h)), sy), depth + 1);
      canvas.drawCanvas(inside, (op.x - op.w / 2) * sx, top, op.w * sx, h, op.mirror);
      break;
    }
  }
}

const Canvas& SpritePainter::emoji(const std::string& text) {
  auto it = emoji_.find(text);
  if (it != emoji_.end()) return it->second;
  Canvas glyph;
  if (TTF_Font* font = fonts_.emoji()) {
    SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    glyph = canvasOf(surface.get());
  }
  // An empty canvas is stored too when there is no font or rendering fails, so that emoji is not
  // tried again and paintOp skips it.
  return emoji_.emplace(text, std::move(glyph)).first->second;
}

const Canvas& SpritePainter::text(const std::string& text, int pixels) {
  // The key has no colour, so one rendering serves every colour the recipe draws the text in.
  auto key = std::make_pair(text, pixels);
  auto it = texts_.find(key);
  if (it == texts_.end())
    it = texts_.emplace(std::move(key), renderTextBlock(fonts_, {text, pixels})).first;
  return it->second;
}

const Canvas& SpritePainter::part(const SpriteBank& bank, const Sprite& inner, int width,
                                  int height, int depth) {
  const auto key = std::make_tuple(inner.id, width, height);
  auto it = parts_.find(key);
  if (it != parts_.end()) return it->second;
  Canvas canvas(width, height);
  // May add deeper parts to parts_ while it runs. References already handed out stay valid, as a
  // std::map does not move its elements; only the clearing in paintRows ends them.
  paintInto(canvas, bank, inner.id, float(width) / float(inner.width),
            float(height) / float(inner.height), depth);
  return parts_.emplace(key, std::move(canvas)).first->second;
}

void SpritePainter::warnOnce(const std::string& line) {
  // The set holds whole lines, so each distinct message is logged once however often the sprite is
  // painted.
  if (warned_.insert(line).second) log_.warning(line);
}

}  // namespace engine::sdl
