/*
 * Works out an object's box on the canvas and widens it to the screen's edges on the sides its
 * ScreenFill names.
 */
#include "engine/screen_fill.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

Bounds OwnBounds(const Object& object) {
  const Vec3 c = object.worldPosition();
  const Vec3 s = object.worldScale();
  // abs keeps the box upright under mirroring: size 100 at scale -2 gives a half width of 100.
  const float hw = object.size.x * std::abs(s.x) / 2, hh = object.size.y * std::abs(s.y) / 2;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

Bounds CoveredBounds(const Object& object, const Bounds& screen) {
  Bounds box = OwnBounds(object);
  const ScreenFill* fill = object.get<ScreenFill>();
  if (!fill || screen.empty()) return box;
  // A box already past the edge keeps its side.
  if (fill->left) box.left = std::min(box.left, screen.left);
  if (fill->right) box.right = std::max(box.right, screen.right);
  if (fill->bottom) box.bottom = std::min(box.bottom, screen.bottom);
  if (fill->top) box.top = std::max(box.top, screen.top);
  return box;
}

}  // namespace engine
