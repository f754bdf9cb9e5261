#pragma once
#include <cstdint>
#include <functional>
#include <limits>

namespace engine {

// When a window steps the engine and when it draws. The engine steps 60 times a second
// whatever is shown, so every rule that counts frames or seconds runs as it always does; only
// drawing is paced: 60 frames a second while something lively moves (the player touches the
// screen, a window opens, a celebration plays) and a moment after, 30 while only ambient motion
// changes the picture (traffic, rising amounts), none at all while the picture stays the same
// or the window is hidden. The battery saver holds every rate at 30. While hidden, the loop
// sleeps a quarter of a second at a time and runs the steps of that time in one go; while the
// picture has stayed still for half a second, a tenth of a second (an event still wakes it at
// once). Times are seconds on a steady clock.
class FramePacer {
 public:
  static constexpr double kStep = 1.0 / 60;
  static constexpr double kAmbientInterval = 1.0 / 30;
  // How long the lively rate outlasts the last lively frame, so a tap's answer shows smoothly.
  static constexpr double kLinger = 0.25;
  static constexpr double kHiddenNap = 0.25;
  static constexpr double kStillNap = 0.1;
  static constexpr double kStillAfter = 0.5;
  // The most steps run in one go; time beyond it (a stall, a debugger) is skipped.
  static constexpr int kMostSteps = 30;

  // What the frames just stepped would show. The fingerprint of the scene (engine/scene_look.h)
  // is asked for only when a frame may be drawn, and ready (when given) only when the picture
  // changed: false while the new picture cannot be drawn without a stall (its pictures are
  // still being painted), so the screen keeps the last frame a few steps longer.
  struct Scene {
    bool visible = true;
    bool lively = false;
    bool damaged = false;  // what was shown is lost (the window was uncovered or resized)
    std::function<uint64_t()> look;
    std::function<bool()> ready;
  };

  void setBatterySaver(bool on) { batterySaver_ = on; }

  // How many steps of kStep are due now: one at each 60th of a second, more after a sleep.
  int stepsDue(double now);
  // Seconds the loop may sleep before the next step is due.
  double untilStep(double now) const;
  // Whether the frame just stepped is drawn; when it is, it becomes the frame last drawn.
  bool draw(double now, const Scene& scene);

 private:
  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  double nextStep_ = kNever;
  double lastDraw_ = kNever;
  double livelyUntil_ = kNever;
  uint64_t drawnLook_ = 0;
  bool shown_ = false;  // what is on screen is the frame last drawn
  bool hidden_ = false;
  bool still_ = false;  // nothing drawn and nothing lively for kStillAfter
  bool batterySaver_ = false;
};

}  // namespace engine
