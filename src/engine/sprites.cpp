/*
 * Answers two questions about pictures without painting them: how opaque a recipe is at a point,
 * and which handle belongs to a name. opacityAt asks covers() about each paint step and multiplies
 * what the covering steps let through. SpriteBank hands out ids that index its parallel lists of
 * recipes and names, so entries must stay in the order they were added.
 */
#include "engine/sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

namespace {

bool insideRoundedRect(const PaintOp& op, Vec2 at) {
  if (at.x < op.x || at.x > op.x + op.w || at.y < op.y || at.y > op.y + op.h) return false;
  // The radius is capped at half the shorter side. A 100 x 40 box with radius 30 uses 20, so the
  // point 5, 5 from its corner gives 15² + 15² = 450 > 400 and lies outside.
  const float r = std::min({op.radius, op.w / 2, op.h / 2});
  const float dx = std::max({op.x + r - at.x, 0.f, at.x - (op.x + op.w - r)});
  const float dy = std::max({op.y + r - at.y, 0.f, at.y - (op.y + op.h - r)});
  return dx * dx + dy * dy <= r * r;
}

bool insidePolygon(const std::vector<Vec2>& points, Vec2 at) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    // An edge counts only when its ends lie on different sides of the point's height, so the
    // division never meets a level edge and a shared corner is not counted twice.
    if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool nearLine(const PaintOp& op, Vec2 at) {
  if (op.points.size() < 2) return false;
  const Vec2 a = op.points[0], d = {op.points[1].x - a.x, op.points[1].y - a.y};
  const float length2 = d.x * d.x + d.y * d.y;
  // Clamping to the segment gives the line round ends; with both ends equal it becomes a dot of
  // diameter w.
  const float t =
      length2 > 0 ? std::clamp(((at.x - a.x) * d.x + (at.y - a.y) * d.y) / length2, 0.f, 1.f) : 0;
  const float ex = a.x + d.x * t - at.x, ey = a.y + d.y * t - at.y;
  return ex * ex + ey * ey <= op.w * op.w / 4;
}

bool covers(const PaintOp& op, Vec2 at) {
  switch (op.kind) {
    case PaintOp::Kind::Rect:
      return insideRoundedRect(op, at);
    case PaintOp::Kind::Ellipse: {
      if (op.w <= 0 || op.h <= 0) return false;
      const float ex = (at.x - op.x) / op.w, ey = (at.y - op.y) / op.h;
      return ex * ex + ey * ey <= 1;
    }
    case PaintOp::Kind::Polygon:
      return op.points.size() >= 3 && insidePolygon(op.points, at);
    case PaintOp::Kind::Line:
      return nearLine(op, at);
    case PaintOp::Kind::Glyph:
    case PaintOp::Kind::Text:
    case PaintOp::Kind::Sprite: {
      const float hw = (op.w > 0 ? op.w : op.h) / 2, hh = op.h / 2;
      return std::abs(at.x - op.x) <= hw && std::abs(at.y - op.y) <= hh;
    }
  }
  return false;
}

}  // namespace

float SpriteRecipe::opacityAt(Vec2 at) const {
  float clear = 1;
  // Two half-opaque layers let through 0.5 * 0.5 = 0.25, giving 0.75.
  for (const PaintOp& op : ops)
    if (covers(op, at)) clear *= 1 - std::clamp(op.color.a, 0.f, 1.f);
  return 1 - clear;
}

Sprite SpriteBank::add(const std::string& name, SpriteRecipe recipe) {
  // A name already taken keeps its first recipe, and the new one is dropped.
  if (has(name)) return find(name);
  const int id = count();
  Sprite s{id, recipe.width, recipe.height};
  recipes_.push_back(std::move(recipe));
  names_.push_back(name);
  byName_.emplace(name, id);
  return s;
}

Sprite SpriteBank::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    // Names are remembered only while a log is set, so an earlier miss can still be reported
    // later.
    if (log_ && !name.empty() && missing_.insert(name).second)
      log_->warning("no picture named " + name);
    return {};
  }
  const auto& r = recipes_[it->second];
  return {it->second, r.width, r.height};
}

}  // namespace engine
