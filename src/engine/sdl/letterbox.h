#pragma once
#include "engine/math.h"

namespace engine::sdl {

// A rectangle in output pixels (y down, origin at the top left).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool overlaps(const PixelRect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  PixelRect intersect(const PixelRect& o) const;
};

// Fits the canvas into an output of any size: as large as fits, centred. An output of another
// shape shows more of the canvas plane on the two sides left over; what lies there is drawn
// and touched at the same mapping.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(int outputWidth, int outputHeight);

  float scale() const { return scale_; }
  // Output pixels covered by the canvas.
  PixelRect canvasRect() const {
    return {offsetX_, offsetY_, kCanvasWidth * scale_, kCanvasHeight * scale_};
  }

  // The whole output in canvas pixels (y up): the canvas and the room beside it.
  Bounds screen() const;
  PixelRect outputRect() const { return {0, 0, outputWidth_, outputHeight_}; }

  Vec2 toPixels(Vec2 canvas) const;
  Vec2 toCanvas(Vec2 pixels) const;
  // The output rectangle of a canvas rectangle given by its centre and size.
  PixelRect toPixels(Vec2 centre, Vec2 size) const;
  PixelRect toPixelRect(const Bounds& box) const;

 private:
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  float outputWidth_ = kCanvasWidth, outputHeight_ = kCanvasHeight;
};

}  // namespace engine::sdl
