#pragma once
#include <vector>

#include "engine/math.h"

namespace engine {

// The keys that move the focus over the controls (Tab, Shift+Tab, the arrows) and press the
// focused one (Enter, Space).
enum class NavKey { Next, Previous, Up, Down, Left, Right, Press };

// What the player did since the last frame, in canvas pixels (y up, origin bottom left).
// The backend (or a script) feeds it; the engine hands it out during the frame.
class Input {
 public:
  // Feeding side.
  void pointerDown(Vec2 at);
  void pointerMove(Vec2 at);
  void pointerUp(Vec2 at);
  void wheel(float dy) { pendingWheel_ += dy; }
  void pressBack() { pendingBack_ = true; }
  void pressKey(NavKey key) { pendingKeys_.push_back(key); }

  // Reading side, stable for the whole frame.
  Vec2 pointer() const { return pointer_; }
  bool pointerHeld() const { return held_; }
  bool backPressed() const { return back_; }
  const std::vector<NavKey>& keys() const { return keys_; }
  // Whether the player is at the screen this frame: holding the pointer, tapping, scrolling or
  // pressing a key.
  bool touched() const {
    return held_ || back_ || !taps_.empty() || !keys_.empty() || frameScroll_ != 0;
  }

  // A move farther than this from the press point makes the gesture a drag, not a tap.
  static constexpr float kDragThreshold = 24;

 private:
  friend class Engine;
  struct Tap {
    Vec2 at;
  };
  // Moves what was fed into this frame's state; returns the taps and the drag distance.
  void beginFrame();

  Vec2 pointer_;
  bool held_ = false;
  // A press began since the last frame (pendingPress_ until the frame takes it).
  bool pressed_ = false, pendingPress_ = false;
  // This frame's scroll by dragging, apart from the wheel's.
  float frameDrag_ = 0;
  bool back_ = false;
  bool pendingBack_ = false;
  Vec2 pressAt_;
  bool dragging_ = false;
  float pendingDrag_ = 0, pendingWheel_ = 0;
  float frameScroll_ = 0;
  Vec2 scrollAt_;
  std::vector<Tap> pendingTaps_, taps_;
  std::vector<NavKey> pendingKeys_, keys_;
};

}  // namespace engine
