/*
 * Animates an object's position or scale, or feeds a plain number to a callback, over time. Tweens
 * creates and owns the tweens, and advance steps the live ones: step turns elapsed time into
 * progress, and apply eases that and writes the result to the target. Finished and cancelled
 * tweens are only marked dead at first and leave the list at the end of advance.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {
namespace {

// Time left over by float rounding of durations such as 0.75 should still finish a tween.
constexpr double kEpsilon = 1e-6;

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// Reads the start from the target once, on the first step past the delay, so changes made while
// the tween waits count. Single-axis moves keep their number in x whatever the axis.
void Tween::captureStart() {
  if (fromKnown_) return;
  fromKnown_ = true;
  const Vec3& p = target_->localPosition;
  switch (kind_) {
    case Kind::Value:
      break;
    case Kind::Scale:
      from_ = target_->localScale;
      break;
    case Kind::MoveLocalX:
      from_.x = p.x;
      break;
    case Kind::MoveLocalY:
      from_.x = p.y;
      break;
    case Kind::MoveLocalZ:
      from_.x = p.z;
      break;
  }
}

void Tween::apply(float progress) {
  progress_ = progress;
  const float eased = applyEase(ease_, progress, overshoot_, period_);
  const Vec3 v = lerp(from_, to_, eased);
  Vec3& p = target_->localPosition;
  switch (kind_) {
    case Kind::Value:
      break;
    case Kind::Scale:
      target_->localScale = v;
      break;
    case Kind::MoveLocalX:
      p.x = v.x;
      break;
    case Kind::MoveLocalY:
      p.y = v.x;
      break;
    case Kind::MoveLocalZ:
      p.z = v.x;
      break;
  }
  if (onUpdate_) onUpdate_(v.x);
}

bool Tween::step(double dt, bool reducedMotion) {
  elapsed_ += dt;
  const double t = elapsed_ - delay_;
  if (t < 0) return false;
  captureStart();
  // Reduced motion jumps a move straight to its end, or holds a ping-pong at its start, yet
  // completion still waits for the full duration.
  if (reducedMotion && kind_ != Kind::Value) {
    apply(pingPong_ ? 0 : 1);
    return !pingPong_ && t + kEpsilon >= duration_;
  }
  if (duration_ <= 0) {
    apply(1);
    return !pingPong_;
  }
  if (pingPong_) {
    // Position in the cycle from the total elapsed time, so no error accumulates over loops.
    const double cycles = t / duration_;
    // With a duration of 0.5 and t at 0.7, cycles is 1.4 and whole 1; odd cycles run backwards, so
    // 0.4 becomes 0.6.
    const double whole = std::floor(cycles + kEpsilon);
    // The epsilon can lift whole just above cycles; the clamp turns the tiny negative rest into 0.
    double within = std::clamp(cycles - whole, 0.0, 1.0);
    if (static_cast<int64_t>(whole) % 2 == 1) within = 1 - within;
    apply(static_cast<float>(within));
    return false;
  }
  if (t + kEpsilon >= duration_) {
    apply(1);
    return true;
  }
  apply(static_cast<float>(t / duration_));
  return false;
}

Tween& Tweens::start(Object& target, Tween::Kind kind, Vec3 to, float seconds) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->target_ = &target;
  t->kind_ = kind;
  t->to_ = to;
  t->duration_ = seconds;
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& Tweens::value(Object& target, float from, float to, float seconds) {
  Tween& t = start(target, Tween::Kind::Value, {to, 0, 0}, seconds);
  t.from_ = {from, 0, 0};
  t.fromKnown_ = true;
  return t;
}

Tween& Tweens::scale(Object& target, Vec3 to, float seconds) {
  return start(target, Tween::Kind::Scale, to, seconds);
}

Tween& Tweens::moveLocal(Object& target, int axis, float to, float seconds) {
  static constexpr Tween::Kind kAxes[] = {Tween::Kind::MoveLocalX, Tween::Kind::MoveLocalY,
                                          Tween::Kind::MoveLocalZ};
  return start(target, kAxes[std::clamp(axis, 0, 2)], {to, 0, 0}, seconds);
}

void Tweens::cancel(const Object& target) {
  // Only marks them, as a callback may cancel in the middle of advance, where erasing would shift
  // the indices.
  for (auto& t : tweens_)
    if (t->target_ == &target) t->dead_ = true;
}

bool Tweens::isTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead_ && t->target_ == &target; });
}

bool Tweens::lively() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return !t->dead_ && !t->ambient_ && t->elapsed_ >= t->delay_ && t->target_->activeInHierarchy();
  });
}

size_t Tweens::count() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; });
}

void Tweens::advance(float dt) {
  // Tweens started by a callback during this pass wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // The reference survives a callback that starts tweens: growing the list moves the pointers,
    // not the tweens.
    Tween& t = *tweens_[i];
    if (t.dead_) continue;
    const bool ended = t.step(dt, reducedMotion_);
    if (t.kind_ != Tween::Kind::Value && t.progress_ > 0 && t.progress_ < 1) ++partwayMoves_;
    // An update callback may have cancelled this tween during step; then its completion must not
    // run.
    if (!ended || t.dead_) continue;
    t.dead_ = true;
    if (t.onComplete_) {
      auto done = std::move(t.onComplete_);
      done();
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

}  // namespace engine
