#include "engine/sdl/covered_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::sdl::Span;

// A shape by its answers: whether a point lies in it (worked out directly from its geometry),
// the span painting takes for whole on the row at py and, where painting has one, the span
// beyond which it takes the shape for absent.
struct Shape {
  std::string name;
  float left, top, right, bottom;  // a box around it
  std::function<bool(Vec2)> contains;
  std::function<Span(float)> row;
  std::function<Span(float)> reach = nullptr;
};

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const float ex = b.x - a.x, ey = b.y - a.y, len2 = ex * ex + ey * ey;
  const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.f, 1.f) : 0;
  return std::hypot(p.x - a.x - ex * t, p.y - a.y - ey * t);
}

Shape RoundedBox(float x, float y, float w, float h, float radius) {
  return {"box " + std::to_string(w) + " x " + std::to_string(h) + " r " + std::to_string(radius),
          x,
          y,
          x + w,
          y + h,
          [=](Vec2 p) {
            // Inside when within the radius of the box shrunk by it.
            const float r = std::min({radius, w / 2, h / 2});
            const float qx = std::max(std::abs(p.x - x - w / 2) - (w / 2 - r), 0.f);
            const float qy = std::max(std::abs(p.y - y - h / 2) - (h / 2 - r), 0.f);
            return std::hypot(qx, qy) <= r && std::abs(p.x - x - w / 2) <= w / 2 &&
                   std::abs(p.y - y - h / 2) <= h / 2;
          },
          [=](float py) { return engine::sdl::RoundedBoxRow(x, y, w, h, radius, py); }};
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  return {"ellipse " + std::to_string(rx) + " x " + std::to_string(ry),
          c.x - rx,
          c.y - ry,
          c.x + rx,
          c.y + ry,
          [=](Vec2 p) { return std::hypot((p.x - c.x) / rx, (p.y - c.y) / ry) <= 1; },
          [=](float py) { return engine::sdl::EllipseRow(c, rx, ry, py); },
          [=](float py) { return engine::sdl::EllipseReach(c, rx, ry, py); }};
}

Shape Line(Vec2 a, Vec2 b, float thickness) {
  const float h = thickness / 2;
  return {"line (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ") to (" +
              std::to_string(b.x) + ", " + std::to_string(b.y) + ") " + std::to_string(thickness),
          std::min(a.x, b.x) - h,
          std::min(a.y, b.y) - h,
          std::max(a.x, b.x) + h,
          std::max(a.y, b.y) + h,
          [=](Vec2 p) { return DistanceToSegment(p, a, b) <= h; },
          [=](float py) { return engine::sdl::LineRow(a, b, thickness, py); }};
}

// Whether every point within `by` of p lies in the shape (or, with inside false, outside it),
// tried on a ring around it.
bool Clearly(bool inside, const Shape& shape, Vec2 p, float by) {
  constexpr int kSamples = 64;
  for (int i = 0; i < kSamples; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * float(i) / kSamples;
    if (shape.contains({p.x + by * std::cos(angle), p.y + by * std::sin(angle)}) != inside)
      return false;
  }
  return shape.contains(p) == inside;
}

bool In(const Span& span, float x) {
  return !span.empty() && x >= span.lo && x <= span.hi;
}

// Every pixel centre a span claims lies more than the half pixel over which coverage falls
// from one to nothing inside the shape, so a span never paints a hard or misplaced edge, and
// every one beyond its reach lies as far outside it, so no edge is cut off; and the spans
// leave only a thin rim of pixels to the edge, so the fast path is taken.
TEST(CoveredSpans, ClaimOnlyPixelsWellInsideTheShapeAndNearlyAllOfThem) {
  const std::vector<Shape> shapes{
      RoundedBox(10.3f, 20.7f, 200, 120, 0),
      RoundedBox(10.3f, 20.7f, 200, 120, 30),
      RoundedBox(0, 0, 300, 40, 20),   // the radius is the whole half height
      RoundedBox(5, 5, 40, 40, 200),   // a radius larger than the box: a disc
      RoundedBox(5, 5, 3, 3, 1),       // too small to hold a whole pixel
      RoundedBox(5.5f, 5, 80, 60, 1),  // corners smaller than the margin
      Ellipse({100.4f, 80.6f}, 90, 40),
      Ellipse({50, 50}, 200, 6),  // long and flat
      Ellipse({50, 50}, 6, 200),
      Ellipse({50, 50}, 2, 2),
      Line({10, 10}, {200, 140}, 30),
      Line({10, 50.5f}, {300, 50.5f}, 12),  // along a row
      Line({40.2f, 10}, {40.2f, 300}, 12),  // across the rows
      Line({10, 10}, {300, 10.001f}, 20),   // almost along a row
      Line({80, 80}, {80, 80}, 40),         // no length: a disc
      Line({10, 10}, {100, 60}, 2),         // too thin to hold a whole pixel
  };
  for (const Shape& shape : shapes) {
    int claimed = 0, inside = 0;
    for (float py = std::floor(shape.top) + 0.5f; py < shape.bottom; ++py) {
      const Span span = shape.row(py);
      for (float px = std::floor(shape.left) + 0.5f; px < shape.right; ++px) {
        const Vec2 p{px, py};
        if (In(span, px)) {
          ++claimed;
          EXPECT_TRUE(Clearly(true, shape, p, 0.6f)) << shape.name << " at " << px << ", " << py;
        }
        if (shape.reach && !In(shape.reach(py), px)) {
          EXPECT_TRUE(Clearly(false, shape, p, 0.6f))
              << shape.name << " beyond its reach at " << px << ", " << py;
        }
        // Pixels two margins inside the shape ought to be claimed.
        if (Clearly(true, shape, p, 2 * Span::kMargin)) ++inside;
      }
    }
    EXPECT_GE(claimed, inside) << shape.name;
  }
}

}  // namespace
