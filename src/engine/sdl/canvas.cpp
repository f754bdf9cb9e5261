/*
 * Draws anti-aliased shapes and scaled pictures into float pixels whose colour is premultiplied by
 * alpha. Rectangles, ellipses and lines go through fillByCoverage, which takes a distance-based
 * coverage and fills fully covered runs without computing it; polygons gather theirs from
 * RowCoverage. Both end in layOver, the source-over step. A canvas may store only a band of rows,
 * yet coordinates stay those of the whole canvas and drawing is clipped to the band. fromArgb and
 * toArgb convert from and to straight-alpha pixels at the ends.
 */
#include "engine/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sdl/covered_spans.h"

namespace engine::sdl {
namespace {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel by a shape whose edge lies at signed distance d from the pixel centre
// (negative inside): a one-pixel-wide ramp across the edge.
float coverageAt(float d) {
  return clamp01(0.5f - d);
}

float length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// The pixels from..to (not included) within x0..x1 whose centres lie in the span:
// lo <= x + 0.5 <= hi.
std::pair<int, int> pixelsIn(const Span& span, int x0, int x1) {
  if (span.empty()) return {x1, x1};
  // Clamping before the cast keeps infinite spans in int range. For 2.3 to 5.5 the result is 2 to
  // 6: centres 2.5 up to 5.5 lie inside.
  const int from = int(std::clamp(std::ceil(span.lo - 0.5f), float(x0), float(x1)));
  return {from, int(std::clamp(std::floor(span.hi - 0.5f) + 1, float(from), float(x1)))};
}

// A shape's reach where it has none worked out: its whole box.
Span everywhere(float) {
  return {-INFINITY, INFINITY};
}

}  // namespace

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

// Only rows top_ to bottom_ get memory; a band reaching past the canvas is cut, and one wholly
// outside has no pixels.
Canvas::Canvas(int width, int height, int top, int rows)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      top_(std::clamp(top, 0, height_)),
      bottom_(std::clamp(top + rows, top_, height_)),
      pixels_(size_t(width_) * size_t(bottom_ - top_)) {}

bool Canvas::opaque() const {
  return !pixels_.empty() &&
         std::all_of(pixels_.begin(), pixels_.end(), [](const Pixel& p) { return p.a >= 0.999f; });
}

void Canvas::greyOut() {
  // Premultiplied channels stay premultiplied under a weighted sum of them.
  for (Pixel& p : pixels_) p.r = p.g = p.b = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
}

void Canvas::blend(int x, int y, float coverage, const Color& color) {
  const float a = clamp01(color.a) * coverage;
  if (a <= 0) return;
  layOver(pixels_[index(x, y)], color, a);
}

// The colour is straight and the pixel premultiplied. Red at a = 0.5 over opaque white gives r =
// 0.5 + 0.5 = 1, g = 0.5 and a = 1.
void Canvas::layOver(Pixel& p, const Color& color, float a) {
  const float keep = 1 - a;
  p.r = color.r * a + p.r * keep;
  p.g = color.g * a + p.g * keep;
  p.b = color.b * a + p.b * keep;
  p.a = a + p.a * keep;
}

void Canvas::fillRun(int y, int from, int to, const Color& color) {
  const float a = clamp01(color.a);
  if (a <= 0) return;
  Pixel* row = &pixels_[index(0, y)];
  for (int x = from; x < to; ++x) layOver(row[x], color, a);
}

// cover gives the coverage at a pixel centre; inside and reach give spans of x for a row. inside
// may hold only pixels of full coverage and reach must hold every pixel with some, since neither
// is checked against cover.
template <class Coverage, class Inside, class Reach>
void Canvas::fillByCoverage(float left, float top, float right, float bottom, Color color,
                            Coverage&& cover, Inside&& inside, Reach&& reach) {
  const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(width_, int(std::ceil(right)));
  const int y0 = std::max(top_, int(std::floor(top))),
            y1 = std::min(bottom_, int(std::ceil(bottom)));
  if (x0 >= x1 || color.a <= 0) return;
  for (int y = y0; y < y1; ++y) {
    const float py = float(y) + 0.5f;
    // The pixels the shape reaches, and among them those it covers whole.
    const auto [first, last] = pixelsIn(reach(py), x0, x1);
    if (first >= last) continue;
    auto [from, to] = pixelsIn(inside(py), first, last);
    // With no whole pixels the first loop takes the entire reach and the other two fill nothing.
    if (from >= to) from = to = last;
    for (int x = first; x < from; ++x) blend(x, y, cover(float(x) + 0.5f, py), color);
    fillRun(y, from, to, color);
    for (int x = to; x < last; ++x) blend(x, y, cover(float(x) + 0.5f, py), color);
  }
}

void Canvas::fillRect(float x, float y, float w, float h, float radius, Color color) {
  if (w <= 0 || h <= 0) return;
  const float hw = w / 2, hh = h / 2, cx = x + hw, cy = y + hh;
  // A radius beyond half the shorter side is cut to it, which makes the short ends round.
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  // Signed distance to a rounded box.
  fillByCoverage(
      x - 1, y - 1, x + w + 1, y + h + 1, color,
      [=](float px, float py) {
        // qx and qy measure from the box shrunk by r. With x = 0.25, w = 10 and r = 0, the pixel
        // centred at 10.5 gets qx = 5.25 - 5 = 0.25 and, away from the corners, coverage 0.25.
        const float qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
        const float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        const float inside = std::min(std::max(qx, qy), 0.0f);
        return coverageAt(outside + inside - r);
      },
      [=](float py) { return RoundedBoxRow(x, y, w, h, radius, py); }, everywhere);
}

void Canvas::fillEllipse(Vec2 centre, float rx, float ry, Color color) {
  if (rx <= 0 || ry <= 0) return;
  // An estimate of the signed distance to the ellipse: its implicit function divided by the
  // length of its gradient, exact on the curve.
  fillByCoverage(
      centre.x - rx - 1, centre.y - ry - 1, centre.x + rx + 1, centre.y + ry + 1, color,
      [=](float px, float py) {
        const float dx = px - centre.x, dy = py - centre.y;
        // A circle of radius 10 at dx = 10.25, dy = 0 has k0 = 1.025 and k1 = 0.1025, so the
        // distance is 0.25 and the coverage 0.25.
        const float k0 = length(dx / rx, dy / ry);
        const float k1 = length(dx / (rx * rx), dy / (ry * ry));
        // At the centre both lengths are zero and the division would have no result.
        if (k1 == 0) return 1.0f;
        return coverageAt(k0 * (k0 - 1) / k1);
      },
      [=](float py) { return EllipseRow(centre, rx, ry, py); },
      [=](float py) { return EllipseReach(centre, rx, ry, py); });
}

void Canvas::drawLine(Vec2 from, Vec2 to, float thickness, Color color) {
  const float half = thickness / 2;
  if (half <= 0) return;
  const float ex = to.x - from.x, ey = to.y - from.y, len2 = ex * ex + ey * ey;
  fillByCoverage(
      std::min(from.x, to.x) - half - 1, std::min(from.y, to.y) - half - 1,
      std::max(from.x, to.x) + half + 1, std::max(from.y, to.y) + half + 1, color,
      [=](float px, float py) {
        const float wx = px - from.x, wy = py - from.y;
        // The nearest point of the segment, held between its ends, so the ends come out round; a
        // line of no length becomes a dot.
        const float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
        return coverageAt(length(wx - ex * t, wy - ey * t) - half);
      },
      [=](float py) { return LineRow(from, to, thickness, py); },
      [=](float py) { return LineReach(from, to, thickness, py); });
}

namespace {

// The coverage of one pixel row by a polygon, summed over sub-rows. Along a sub-row the
// covered spans are exact, so edges are smooth in both directions.
class RowCoverage {
 public:
  static constexpr int kSubRows = 8;

  RowCoverage(int x0, int x1) : x0_(x0), x1_(x1), cover_(size_t(x1 - x0)) {}

  // Adds the spans the polygon covers on the sub-row at sy, by the non-zero rule.
  void addSubRow(const std::vector<Vec2>& points, float sy) {
    crossings_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      // An end lying on the sub-row counts as above it, so an outline passing through a vertex
      // there is crossed once. Level edges drop out, which keeps the division below from a zero
      // divisor.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      crossings_.push_back({a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
    }
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings_.size(); ++i) {
      // Downward edges add one and upward edges take one away, so overlapping parts of the same
      // direction stay filled.
      winding += crossings_[i].winding;
      if (winding != 0)
        addSpan(std::max(crossings_[i].x, float(x0_)), std::min(crossings_[i + 1].x, float(x1_)));
    }
  }

  // The pixels touched since the last clear (first > last when none).
  int first() const { return first_; }
  int last() const { return last_; }
  float at(int x) const { return cover_[size_t(x - x0_)]; }
  void clear() {
    // Only the touched pixels are zeroed; the reset bounds then form an empty range that the next
    // span's min and max replace.
    if (first_ <= last_)
      std::fill(cover_.begin() + (first_ - x0_), cover_.begin() + (last_ - x0_ + 1), 0.0f);
    first_ = x1_;
    last_ = x0_ - 1;
  }

 private:
  struct Crossing {
    float x;
    int winding;
  };

  void addSpan(float from, float to) {
    const int first = int(std::floor(from)), last = std::min(x1_, int(std::ceil(to))) - 1;
    // A span outside the columns arrives with from past to and is dropped here.
    if (first > last) return;
    // Only the span's end pixels are covered in part.
    auto addPart = [&](int x) {
      // Span 2.25 to 4.5 adds 0.75 / 8 to pixel 2 and 0.5 / 8 to pixel 4; pixel 3 gets 1 / 8 from
      // the loop.
      const float covered = std::min(to, float(x + 1)) - std::max(from, float(x));
      if (covered > 0) cover_[size_t(x - x0_)] += covered / kSubRows;
    };
    addPart(first);
    for (int x = first + 1; x < last; ++x) cover_[size_t(x - x0_)] += 1.0f / kSubRows;
    if (last > first) addPart(last);
    first_ = std::min(first_, first);
    last_ = std::max(last_, last);
  }

  int x0_, x1_;
  std::vector<float> cover_;
  std::vector<Crossing> crossings_;
  // Set from x0_ and x1_, which must stay declared above them.
  int first_ = x1_, last_ = x0_ - 1;
};

}  // namespace

void Canvas::fillPolygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3 || color.a <= 0) return;
  float top = points[0].y, bottom = top, left = points[0].x, right = left;
  for (const Vec2& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(width_, int(std::ceil(right)));
  const int y0 = std::max(top_, int(std::floor(top))),
            y1 = std::min(bottom_, int(std::ceil(bottom)));
  if (x0 >= x1 || y0 >= y1) return;
  RowCoverage row(x0, x1);
  for (int y = y0; y < y1; ++y) {
    for (int s = 0; s < RowCoverage::kSubRows; ++s)
      row.addSubRow(points, float(y) + (float(s) + 0.5f) / RowCoverage::kSubRows);
    for (int x = row.first(); x <= row.last(); ++x) blend(x, y, clamp01(row.at(x)), color);
    row.clear();
  }
}

Canvas Canvas::halved() const {
  // Rounds up, so an odd last column or row is kept: width 5 gives 3, and the last column averages
  // only the pixels that exist.
  Canvas out((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      Pixel sum;
      int n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx >= width_ || sy >= height_) continue;
          const Pixel& p = at(sx, sy);
          sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
          ++n;
        }
      out.pixels_[out.index(x, y)] = {sum.r / float(n), sum.g / float(n), sum.b / float(n),
                                      sum.a / float(n)};
    }
  }
  return out;
}

Canvas::Pixel Canvas::sample(float u, float v) const {
  // Bilinear, with transparent pixels beyond the border so drawn edges stay smooth.
  const int x = int(std::floor(u)), y = int(std::floor(v));
  // u and v count from pixel centres: u = 2.25 takes three quarters of pixel 2 and one quarter of
  // pixel 3. floor, not a cast, sends -0.5 to -1.
  const float fx = u - float(x), fy = v - float(y);
  auto get = [this](int px, int py) {
    return px < 0 || py < top_ || px >= width_ || py >= bottom_ ? Pixel{} : at(px, py);
  };
  const Pixel p00 = get(x, y), p10 = get(x + 1, y), p01 = get(x, y + 1), p11 = get(x + 1, y + 1);
  auto mix = [&](float Pixel::*c) {
    const float top = p00.*c + (p10.*c - p00.*c) * fx;
    const float bottom = p01.*c + (p11.*c - p01.*c) * fx;
    return top + (bottom - top) * fy;
  };
  return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

void Canvas::drawCanvas(const Canvas& source, float x, float y, float w, float h, bool mirror,
                        Color tint) {
  if (w <= 0 || h <= 0 || source.width_ == 0 || source.height_ == 0) return;
  const int x0 = std::max(0, int(std::floor(x))), x1 = std::min(width_, int(std::ceil(x + w)));
  const int y0 = std::max(top_, int(std::floor(y))), y1 = std::min(bottom_, int(std::ceil(y + h)));
  if (x0 >= x1 || y0 >= y1) return;
  // Shrink by halves first: bilinear sampling alone skips pixels beyond a factor of two.
  Canvas shrunk;
  const Canvas* from = &source;
  // Both sides must be more than twice the target. A 100 by 100 source for 20 by 20 goes to 50,
  // then 25, and stops.
  while (float(from->width_) > 2 * w && float(from->height_) > 2 * h) {
    shrunk = from->halved();
    from = &shrunk;
  }
  const float sx = float(from->width_) / w, sy = float(from->height_) / h;
  const float ta = clamp01(tint.a);
  for (int py = y0; py < y1; ++py) {
    // Maps the pixel's centre to source positions, where whole numbers are pixel centres: hence
    // half is added, then taken off.
    const float v = (float(py) + 0.5f - y) * sy - 0.5f;
    for (int px = x0; px < x1; ++px) {
      float u = (float(px) + 0.5f - x) * sx - 0.5f;
      if (mirror) u = float(from->width_) - 1 - u;
      const Pixel s = from->sample(u, v);
      const float a = s.a * ta;
      if (a <= 0) continue;
      Pixel& d = pixels_[index(px, py)];
      const float keep = 1 - a;
      // s already carries its own alpha, so only the tint's is multiplied in.
      d.r = s.r * tint.r * ta + d.r * keep;
      d.g = s.g * tint.g * ta + d.g * keep;
      d.b = s.b * tint.b * ta + d.b * keep;
      d.a = a + d.a * keep;
    }
  }
}

std::vector<uint32_t> Canvas::toArgb() const {
  std::vector<uint32_t> out(pixels_.size());
  // Rounds half away from zero as std::lround does, without its call: a float below 256 plus
  // a half is exact in double.
  auto byte = [](float v) { return uint32_t(double(clamp01(v) * 255) + 0.5); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Pixel& p = pixels_[i];
    if (p.a <= 0) continue;
    // The colour is divided by alpha again: red 0.25 at alpha 0.5 becomes 0.5, byte 128.
    out[i] = byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
  }
  return out;
}

Canvas Canvas::fromArgb(const uint32_t* pixels, int width, int height, int pitch) {
  Canvas out(width, height);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      // pitch counts pixels, not bytes, as it indexes 32-bit values.
      const uint32_t v = pixels[size_t(y) * size_t(pitch) + size_t(x)];
      const float a = float(v >> 24) / 255;
      out.pixels_[out.index(x, y)] = {float((v >> 16) & 0xff) / 255 * a,
                                      float((v >> 8) & 0xff) / 255 * a, float(v & 0xff) / 255 * a,
                                      a};
    }
  }
  return out;
}

}  // namespace engine::sdl
