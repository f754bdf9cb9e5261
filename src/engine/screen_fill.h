#pragma once
#include <memory>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Object;

// Carries an object's box out to the screen's edges on the sides it names, into the room that
// a window of another shape than the canvas shows beyond the canvas. The object is drawn there
// and catches the pointer there as in its own box; a scroll view clips to the box so carried.
class ScreenFill : public Component {
 public:
  // How the picture covers the added room: its outermost rows and columns drawn on to the
  // edges (a plain colour, a gradient, a bar), or copies of it side by side at its own size
  // (a lawn, a road, whose pictures join seamlessly).
  enum class Fill { Edges, Repeat };
  Fill fill = Fill::Edges;
  bool left = true, right = true, bottom = true, top = true;

  ScreenFill() = default;
  ScreenFill(Fill how, bool toLeft, bool toRight, bool toBottom, bool toTop)
      : fill(how), left(toLeft), right(toRight), bottom(toBottom), top(toTop) {}
  std::unique_ptr<Component> copy() const override { return std::make_unique<ScreenFill>(*this); }
};

// The object's own box in canvas pixels: its size about its world position, scaled.
Bounds OwnBounds(const Object& object);
// The box the object covers: its own, carried out to the edges of the screen on the sides its
// ScreenFill names (never drawn in). An empty screen carries nothing.
Bounds CoveredBounds(const Object& object, const Bounds& screen);

}  // namespace engine
