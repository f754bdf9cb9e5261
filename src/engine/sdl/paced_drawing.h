#pragma once
#include <cstdint>

#include "engine/frame_pacer.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

class Window;

// Draws a window's frames as the pacer says, and paints pictures ahead of them so that no
// drawn frame stalls: when a new picture needs pictures not painted yet, they are painted for
// a few milliseconds per step while the screen keeps the last frame, and steps that draw
// nothing paint the rest of the scene's pictures (hidden windows, what comes next).
class PacedDrawing {
 public:
  // The time a step may spend painting pictures ahead of drawing them (a step paints or draws,
  // never both), well within a 60th of a second.
  static constexpr double kPaintBudgetMs = 8;
  // Once every picture of the scene is painted, how long until the scene is looked over again
  // for pictures the frames drawn since brought: looking after every frame cost a busy zoo a
  // tenth of its drawing.
  static constexpr double kLookAheadAgain = 0.25;

  explicit PacedDrawing(Window& window) : window_(window) {}

  FramePacer& pacer() { return pacer_; }
  // After the engine's steps at now (seconds on a steady clock): draws the frame if it is due
  // and ready; true when it drew one.
  bool afterSteps(const Engine& engine, double now);
  uint64_t framesDrawn() const { return drawn_; }

 private:
  // Paints the pictures the next frame shows, for a few milliseconds; true when they were all
  // painted before, so the frame can be drawn now.
  bool shownPainted(const Engine& engine);
  // How much painting ahead the window did so far: pictures painted and prepared.
  int work() const;

  Window& window_;
  FramePacer pacer_;
  uint64_t drawn_ = 0;
  bool allPainted_ = false;  // every picture of the scene, since the last drawn frame
  double lookAheadAt_ = 0;   // when the scene may be looked over for pictures to paint again
};

}  // namespace engine::sdl
