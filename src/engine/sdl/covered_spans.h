#pragma once
#include "engine/math.h"

namespace engine::sdl {

// Where a shape surely covers whole pixels: for one row of pixel centres, the span of x
// within which every pixel centre lies at least kMargin inside the shape. Painting fills such
// pixels without working out their coverage; the margin (a pixel beyond the half pixel where
// coverage reaches one) absorbs any rounding in the shapes' distance estimates.
struct Span {
  float lo = 1, hi = 0;  // empty when lo > hi

  static constexpr float kMargin = 1.5f;

  bool empty() const { return lo > hi; }
  // The smallest span holding both.
  Span hull(const Span& other) const;
};

// A box x, y, w, h with corners rounded by radius, on the row at py.
Span RoundedBoxRow(float x, float y, float w, float h, float radius, float py);
Span EllipseRow(Vec2 centre, float rx, float ry, float py);
// A line from `from` to `to`, thickness wide with round ends.
Span LineRow(Vec2 from, Vec2 to, float thickness, float py);

// Where a shape may touch pixels at all: for one row of pixel centres, the span of x beyond
// which every pixel centre lies at least a half pixel and the margin outside the shape, where
// its coverage is nothing.
Span EllipseReach(Vec2 centre, float rx, float ry, float py);
Span LineReach(Vec2 from, Vec2 to, float thickness, float py);

}  // namespace engine::sdl
