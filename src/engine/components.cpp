/*
 * Moves scrolled content by drag, wheel and glide, and answers which objects take the pointer. In
 * a frame the engine passes on the drag before it updates the behaviours, so update() can tell a
 * moving finger from a still one, and begins a glide once the pointer is released. Drags and wheel
 * steps are clamped to the range, while a glide may run past an edge and spring back.
 */
#include "engine/components.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"

#include "engine/object.h"

namespace engine {

void Image::setNativeSize() {
  object().size = sprite.nativeSize();
}

void ScrollView::scrollBy(float dy) {
  if (!content) return;
  content->localPosition.y = std::clamp(content->localPosition.y + dy, minY, maxY);
}

void ScrollView::drag(float dy) {
  scrollBy(dy);
  const float dt = engine().deltaTime();
  // The speed of the last few frames of the drag, so one uneven frame does not decide a flick.
  if (dt > 0) velocity_ = 0.6f * (dy / dt) + 0.4f * velocity_;
  dragging_ = movedThisFrame_ = true;
  gliding_ = false;
}

void ScrollView::stop() {
  gliding_ = false;
  velocity_ = 0;
  // Moves by nothing, but the clamp brings content that had run past an edge back into the range.
  scrollBy(0);
}

void ScrollView::update(float dt) {
  if (!content) return;
  if (dragging_) {
    if (engine().input().pointerHeld()) {
      // A finger held still stops the content: a flick is a move let go of while moving.
      if (!movedThisFrame_) velocity_ = 0;
      movedThisFrame_ = false;
      return;
    }
    dragging_ = false;
    gliding_ = std::fabs(velocity_) > kFlickSpeed;
    if (!gliding_) velocity_ = 0;
  }
  if (!gliding_ || dt <= 0) return;
  engine().keepLively();
  float& y = content->localPosition.y;
  const float edge = std::clamp(y, minY, maxY);
  if (y != edge) {
    // Past an edge the speed decays twice as fast as the distance to the edge, so the spring back
    // wins over the glide.
    velocity_ *= std::exp(-dt / (kBounceSeconds / 2));
    y = edge + (y - edge) * std::exp(-dt / kBounceSeconds);
  } else {
    velocity_ *= std::exp(-dt / kFrictionSeconds);
  }
  y += velocity_ * dt;
  if (std::fabs(velocity_) < kStopSpeed && std::fabs(y - std::clamp(y, minY, maxY)) < 1) stop();
}

bool CatchesPointer(const Object& o) {
  if (o.get<Button>() || o.get<TouchArea>()) return true;
  const Image* img = o.get<Image>();
  return img && img->catchesPointer;
}

void ScrollIntoView(Object& o) {
  for (Object* view = o.parent(); view; view = view->parent()) {
    auto* scroll = view->get<ScrollView>();
    if (!scroll) continue;
    const float half = view->size.y * view->worldScale().y / 2;
    const float dy = o.worldPosition().y - view->worldPosition().y;
    // With a half height of 300 and an object 100 high, a centre more than 250 away is partly out
    // of sight; the object is then brought to the middle, as far as the range allows.
    if (dy > half - o.size.y / 2 || dy < o.size.y / 2 - half) scroll->scrollBy(-dy);
    return;
  }
}

}  // namespace engine
