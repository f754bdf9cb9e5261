#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine::sdl {

// A picture being painted, in its own pixels (y down, origin at the top left). Shapes are
// anti-aliased: each pixel takes the share of it that the shape covers. Colours are kept
// premultiplied by their opacity, so layers blend without dark fringes. A canvas may hold a band
// of a picture's rows only: painted band after band, the rows come out as the whole picture's
// would, pixel for pixel, since every row is painted on its own.
class Canvas {
 public:
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
  };

  Canvas() = default;
  Canvas(int width, int height);
  // The rows top .. top + rows (not included) of a width x height picture.
  Canvas(int width, int height, int top, int rows);

  int width() const { return width_; }
  int height() const { return height_; }
  // The rows held: top() .. top() + rows().
  int top() const { return top_; }
  int rows() const { return bottom_ - top_; }
  // Whether every pixel held is fully covered.
  bool opaque() const;
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

  // A box with corners rounded by radius.
  void fillRect(float x, float y, float w, float h, float radius, Color color);
  void fillEllipse(Vec2 centre, float rx, float ry, Color color);
  // Any simple or self-crossing polygon, filled by the non-zero rule.
  void fillPolygon(const std::vector<Vec2>& points, Color color);
  // A line with round ends.
  void drawLine(Vec2 from, Vec2 to, float thickness, Color color);
  // Another, whole canvas scaled into the box (x, y, w, h), mirrored left to right when asked, its
  // colours multiplied by tint.
  void drawCanvas(const Canvas& source, float x, float y, float w, float h, bool mirror,
                  Color tint = kWhite);

  // Every pixel turned to the grey of its brightness.
  void greyOut();

  // Straight (not premultiplied) 8-bit pixels as 0xAARRGGBB, row after row of those held.
  std::vector<uint32_t> toArgb() const;
  // From straight 8-bit 0xAARRGGBB pixels; pitch counts pixels per row.
  static Canvas fromArgb(const uint32_t* pixels, int width, int height, int pitch);

 private:
  // Lays colour over a pixel with the given coverage (0..1).
  void blend(int x, int y, float coverage, const Color& color);
  static void layOver(Pixel& p, const Color& color, float a);
  // Lays colour over the pixels from..to (not included) of row y, covering them whole.
  void fillRun(int y, int from, int to, const Color& color);
  // Calls cover(px, py) for each pixel centre in the box within the span of its row that
  // reach(py) says the shape may touch, and blends the coverage it returns, except in the span
  // that inside(py) says the shape covers whole.
  template <class Coverage, class Inside, class Reach>
  void fillByCoverage(float left, float top, float right, float bottom, Color color,
                      Coverage&& cover, Inside&& inside, Reach&& reach);
  // The canvas shrunk to half its size (each pixel the mean of four).
  Canvas halved() const;
  Pixel sample(float u, float v) const;
  size_t index(int x, int y) const { return size_t(y - top_) * size_t(width_) + size_t(x); }

  int width_ = 0, height_ = 0;
  int top_ = 0, bottom_ = 0;  // the rows held
  std::vector<Pixel> pixels_;
};

}  // namespace engine::sdl
