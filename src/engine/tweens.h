#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/easing.h"
#include "engine/math.h"

namespace engine {

class Object;

// One running tween. Set up with the chained setters right after it is started.
class Tween {
 public:
  enum class Kind { Value, Scale, MoveLocalX, MoveLocalY, MoveLocalZ };

  Tween& setDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& setEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& setOvershoot(float overshoot) {
    overshoot_ = overshoot;
    return *this;
  }
  Tween& setPeriod(float period) {
    period_ = period;
    return *this;
  }
  // Back and forth for ever; the completion callback never runs.
  Tween& setLoopPingPong() {
    pingPong_ = true;
    return *this;
  }
  // Background motion (traffic, rising amounts, a bobbing hint): it needs no more than the
  // steady low frame rate the window draws ambient motion at.
  Tween& setAmbient() {
    ambient_ = true;
    return *this;
  }
  Tween& setOnUpdate(std::function<void(float)> f) {
    onUpdate_ = std::move(f);
    return *this;
  }
  Tween& setOnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
  }

  Object* target() const { return target_; }
  uint64_t id() const { return id_; }

 private:
  friend class Tweens;
  // Advances by dt; returns true when the tween has ended.
  // Under reduced motion a move or a scale shows its end at once (a loop rests at its start)
  // and still ends after its time.
  bool step(double dt, bool reducedMotion);
  void apply(float progress);
  void captureStart();

  uint64_t id_ = 0;
  Object* target_ = nullptr;
  Kind kind_ = Kind::Value;
  Vec3 from_, to_;
  bool fromKnown_ = false;
  // The last progress applied, between 0 and 1.
  float progress_ = 0;
  double elapsed_ = 0;
  float duration_ = 0, delay_ = 0;
  Ease ease_ = Ease::Linear;
  float overshoot_ = 1.70158f, period_ = 0.3f;
  bool pingPong_ = false;
  bool ambient_ = false;
  bool dead_ = false;
  std::function<void(float)> onUpdate_;
  std::function<void()> onComplete_;
};

// All tweens of the running program. A tween lives until it ends, is cancelled, or its target
// object is destroyed. Tweens run whether or not their object is shown.
class Tweens {
 public:
  Tween& value(Object& target, float from, float to, float seconds);
  Tween& scale(Object& target, Vec3 to, float seconds);
  // Moves the object's local position along one axis (0 = x, 1 = y, 2 = z).
  Tween& moveLocal(Object& target, int axis, float to, float seconds);

  // Stops every tween of target. The completion callbacks do NOT run.
  void cancel(const Object& target);
  bool isTweening(const Object& target) const;
  size_t count() const;
  // Whether a tween that is not ambient moves something shown (past its delay, on an object
  // active in the hierarchy): a window opening or closing, a celebration, a bounce.
  bool lively() const;

  // Reduced motion: moves and scales jump to their ends instead of moving (see Tween::step).
  void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  bool reducedMotion() const { return reducedMotion_; }
  // How many times a move or a scale showed a place between its start and its end.
  uint64_t partwayMoves() const { return partwayMoves_; }

  // Advances every tween that existed when the call began; removes ended ones.
  void advance(float dt);
  // Called by objects as they are destroyed.
  void forget(const Object& target) { cancel(target); }

 private:
  Tween& start(Object& target, Tween::Kind kind, Vec3 to, float seconds);
  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
  bool reducedMotion_ = false;
  uint64_t partwayMoves_ = 0;
};

}  // namespace engine
