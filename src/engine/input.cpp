/*
 * Gathers taps, keys and scrolling in pending fields until beginFrame() moves them into the
 * frame's state, so what arrives later waits for the next frame.
 */
#include "engine/input.h"

#include <cmath>

namespace engine {

void Input::pointerDown(Vec2 at) {
  pointer_ = pressAt_ = at;
  held_ = true;
  pendingPress_ = true;
  dragging_ = false;
}

void Input::pointerMove(Vec2 at) {
  if (held_) {
    // Movement before the threshold is not scrolled: going up 20 and then to 30 adds only 10.
    if (!dragging_ && std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) > kDragThreshold) {
      dragging_ = true;
    }
    if (dragging_) {
      pendingDrag_ += at.y - pointer_.y;
      scrollAt_ = pressAt_;
    }
  }
  pointer_ = at;
}

void Input::pointerUp(Vec2 at) {
  // Moving first lets a release far from the press end as a drag, not a tap.
  pointerMove(at);
  if (held_ && !dragging_) pendingTaps_.push_back({at});
  held_ = dragging_ = false;
}

void Input::beginFrame() {
  back_ = pendingBack_;
  pendingBack_ = false;
  taps_.swap(pendingTaps_);
  pendingTaps_.clear();
  keys_.swap(pendingKeys_);
  pendingKeys_.clear();
  // One wheel notch scrolls like a short drag.
  constexpr float kWheelStep = 120;
  if (pendingWheel_ != 0) scrollAt_ = pointer_;
  frameScroll_ = pendingDrag_ - pendingWheel_ * kWheelStep;
  frameDrag_ = pendingDrag_;
  pressed_ = pendingPress_;
  pendingPress_ = false;
  pendingDrag_ = pendingWheel_ = 0;
}

}  // namespace engine
