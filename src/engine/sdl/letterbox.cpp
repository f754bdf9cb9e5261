/*
 * Maps between canvas coordinates (y up) and output pixels (y down) with one scale and a centring
 * offset, both fixed at construction.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace engine::sdl {

PixelRect PixelRect::intersect(const PixelRect& o) const {
  const float left = std::max(x, o.x), top = std::max(y, o.y);
  const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  // Rectangles that do not meet give zero width or height, never a negative size.
  return {left, top, std::max(0.0f, r - left), std::max(0.0f, b - top)};
}

Letterbox::Letterbox(int outputWidth, int outputHeight) {
  // At least one pixel each way keeps scale_ above zero, since toCanvas divides by it.
  const float w = float(std::max(outputWidth, 1)), h = float(std::max(outputHeight, 1));
  // The tighter axis decides: an output 2 canvases wide and 3 high gets scale 2, no side offset
  // and half a canvas height above and below.
  scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
  offsetX_ = (w - kCanvasWidth * scale_) / 2;
  offsetY_ = (h - kCanvasHeight * scale_) / 2;
  outputWidth_ = w;
  outputHeight_ = h;
}

Bounds Letterbox::screen() const {
  const Vec2 topLeft = toCanvas({0, 0}), bottomRight = toCanvas({outputWidth_, outputHeight_});
  // The pixel bottom is the lowest canvas y. In that example y runs from -0.25 to 1.25 canvas
  // heights.
  return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
  return {offsetX_ + canvas.x * scale_, offsetY_ + (kCanvasHeight - canvas.y) * scale_};
}

Vec2 Letterbox::toCanvas(Vec2 pixels) const {
  return {(pixels.x - offsetX_) / scale_, kCanvasHeight - (pixels.y - offsetY_) / scale_};
}

PixelRect Letterbox::toPixels(Vec2 centre, Vec2 size) const {
  const Vec2 c = toPixels(centre);
  const float w = size.x * scale_, h = size.y * scale_;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

PixelRect Letterbox::toPixelRect(const Bounds& box) const {
  const Vec2 topLeft = toPixels({box.left, box.top}),
             bottomRight = toPixels({box.right, box.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace engine::sdl
