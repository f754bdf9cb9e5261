#include "engine/sdl/paced_drawing.h"

#include "engine/engine.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

bool PacedDrawing::afterSteps(const Engine& engine, double now) {
  using Ahead = SceneDrawer::Ahead;
  const bool hidden = window_.hidden();
  const int paintedBefore = work();
  const FramePacer::Scene scene{!hidden, engine.lively(), window_.takeDamage(),
                                [&] { return window_.look(engine); },
                                [&] { return shownPainted(engine); }};
  if (!pacer_.draw(now, scene)) {
    // The rest of the scene's pictures, in a step that painted none of the next frame's.
    if (!hidden && !allPainted_ && now >= lookAheadAt_ && work() == paintedBefore) {
      allPainted_ = window_.paintAhead(engine, Ahead::All, kPaintBudgetMs);
      if (allPainted_) lookAheadAt_ = now + kLookAheadAgain;
    }
    return false;
  }
  window_.draw(engine);
  allPainted_ = false;
  ++drawn_;
  return true;
}

int PacedDrawing::work() const {
  const DrawStats stats = window_.stats();
  return stats.spritesPainted + stats.spritesPrepared;
}

bool PacedDrawing::shownPainted(const Engine& engine) {
  // A step that painted pictures leaves drawing them to the next step, so that one step never
  // pays for both.
  const int before = work();
  return window_.paintAhead(engine, SceneDrawer::Ahead::Shown, kPaintBudgetMs) && work() == before;
}

}  // namespace engine::sdl
