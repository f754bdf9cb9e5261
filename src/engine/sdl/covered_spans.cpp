#include "engine/sdl/covered_spans.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The row at py through a disc.
Span DiscRow(Vec2 centre, float radius, float py) {
  const float dy = py - centre.y;
  if (radius <= 0 || std::abs(dy) > radius) return {};
  const float half = std::sqrt(radius * radius - dy * dy);
  return {centre.x - half, centre.x + half};
}

// The x where lo <= slope * x + offset <= hi.
Span Between(float slope, float offset, float lo, float hi) {
  if (slope == 0) return offset >= lo && offset <= hi ? Span{-INFINITY, INFINITY} : Span{};
  const float a = (lo - offset) / slope, b = (hi - offset) / slope;
  return {std::min(a, b), std::max(a, b)};
}

Span Intersect(const Span& a, const Span& b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

}  // namespace

Span Span::hull(const Span& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(lo, other.lo), std::max(hi, other.hi)};
}

Span RoundedBoxRow(float x, float y, float w, float h, float radius, float py) {
  // The box shrunk by the margin on every side, its corners by as much: every point in it
  // lies at least the margin inside the box.
  const float hw = w / 2 - Span::kMargin, hh = h / 2 - Span::kMargin;
  if (hw <= 0 || hh <= 0) return {};
  const float r = std::clamp(radius - Span::kMargin, 0.0f, std::min(hw, hh));
  const float cx = x + w / 2, dy = std::abs(py - (y + h / 2));
  if (dy > hh) return {};
  const float intoCorner = dy - (hh - r);
  const float half =
      intoCorner <= 0 ? hw : hw - r + std::sqrt(std::max(0.0f, r * r - intoCorner * intoCorner));
  return {cx - half, cx + half};
}

namespace {

// The row at py through the ellipse scaled about its centre so that the painter's distance
// estimate moves by `by` pixels at least (inwards when negative): along each ray from the
// centre the estimate changes linearly, at least one pixel per min(rx, ry) of the way from
// the curve.
Span ScaledEllipseRow(Vec2 centre, float rx, float ry, float py, float by) {
  if (rx <= 0 || ry <= 0) return {};
  const float s = 1 + by / std::min(rx, ry);
  if (s <= 0) return {};
  const float v = (py - centre.y) / ry;
  if (std::abs(v) > s) return {};
  const float half = rx * std::sqrt(s * s - v * v);
  return {centre.x - half, centre.x + half};
}

}  // namespace

Span EllipseRow(Vec2 centre, float rx, float ry, float py) {
  return ScaledEllipseRow(centre, rx, ry, py, -Span::kMargin);
}

Span EllipseReach(Vec2 centre, float rx, float ry, float py) {
  return ScaledEllipseRow(centre, rx, ry, py, 0.5f + Span::kMargin);
}

Span LineRow(Vec2 from, Vec2 to, float thickness, float py) {
  const float r = thickness / 2 - Span::kMargin;
  if (r <= 0) return {};
  Span row = DiscRow(from, r, py).hull(DiscRow(to, r, py));
  const float ex = to.x - from.x, ey = to.y - from.y, len2 = ex * ex + ey * ey;
  if (len2 == 0) return row;
  // The band between the ends: along the line within its length, across it within r. Both
  // are linear in x along the row; the band and the end discs make a convex shape, so their
  // spans on the row join into one.
  const float wy = py - from.y;
  const Span along = Between(ex, wy * ey - from.x * ex, 0, len2);
  const float across = r * std::sqrt(len2);
  const Span band = Intersect(along, Between(ey, -wy * ex - from.x * ey, -across, across));
  return row.hull(band);
}

Span LineReach(Vec2 from, Vec2 to, float thickness, float py) {
  // LineRow takes the margin off the half thickness; this puts it back with a half pixel and
  // the margin more.
  return LineRow(from, to, thickness + 2 * (0.5f + 2 * Span::kMargin), py);
}

}  // namespace engine::sdl
