#include "engine/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clocks and waits are good to about a millisecond; a step or a draw that much early counts
// as on time.
constexpr double kSlack = 0.001;

}  // namespace

int FramePacer::stepsDue(double now) {
  if (nextStep_ == kNever) {
    nextStep_ = now + kStep;
    return 1;
  }
  if (now < nextStep_ - kSlack) return 0;
  // Whole steps overdue beyond the one due.
  const int overdue = int(std::floor((now - nextStep_ + kSlack) / kStep));
  if (overdue >= kMostSteps) {
    nextStep_ = now + kStep;
    return kMostSteps;
  }
  nextStep_ += (overdue + 1) * kStep;
  return overdue + 1;
}

double FramePacer::untilStep(double now) const {
  return std::max(0.0, nextStep_ - now) + (hidden_ ? kHiddenNap : still_ ? kStillNap : 0);
}

bool FramePacer::draw(double now, const Scene& scene) {
  hidden_ = !scene.visible;
  // Once hidden or damaged, the screen no longer shows the frame last drawn.
  if (hidden_ || scene.damaged) shown_ = false;
  if (hidden_) return false;
  if (scene.lively) livelyUntil_ = now + kLinger;
  still_ = now >= livelyUntil_ && now - lastDraw_ >= kStillAfter;
  const bool smooth = !batterySaver_ && now < livelyUntil_;
  const double interval = smooth ? kStep : kAmbientInterval;
  // Half a step early still counts, so a 30 frames/s draw falls on every second step.
  if (shown_ && now - lastDraw_ < interval - kStep / 2) return false;
  const uint64_t look = scene.look();
  if (shown_ && look == drawnLook_) return false;
  if (shown_ && scene.ready && !scene.ready()) return false;
  lastDraw_ = now;
  still_ = false;
  drawnLook_ = look;
  shown_ = true;
  return true;
}

}  // namespace engine
