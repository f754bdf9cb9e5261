/*
 * Gives the pacer callbacks that look at and paint the window; when it calls for a frame the
 * window draws, otherwise the step may paint hidden pictures ahead.
 */
#include "engine/sdl/paced_drawing.h"

#include "engine/engine.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

bool PacedDrawing::afterSteps(const Engine& engine, double now) {
  using Ahead = SceneDrawer::Ahead;
  const bool hidden = window_.hidden();
  const FramePacer::Scene scene{
      !hidden, engine.lively(), window_.takeDamage(), [&] { return window_.look(engine); },
      [&] { return window_.paintAhead(engine, Ahead::Shown, kPaintBudgetMs); }};
  if (!pacer_.draw(now, scene)) {
    // Once everything is painted, idle steps skip this walk until another frame is drawn.
    if (!hidden && !allPainted_)
      allPainted_ = window_.paintAhead(engine, Ahead::All, kPaintBudgetMs);
    return false;
  }
  window_.draw(engine);
  allPainted_ = false;
  ++drawn_;
  return true;
}

}  // namespace engine::sdl
