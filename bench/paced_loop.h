#pragma once
#include <chrono>
#include <ctime>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/sdl/paced_drawing.h"
#include "engine/sdl/window.h"

// The window's drawing on a clock of its own: one step a 60th of a second, stepped and drawn
// as the window's loop does (paced, pictures painted ahead).
struct PacedLoop {
  static constexpr float kFrame = 1 / 60.f;

  engine::Engine& e;
  engine::sdl::PacedDrawing drawing;
  double now = 0;

  // One step; returns the milliseconds of CPU this thread spent on it.
  double stepMs() {
    const double start = cpuMs();
    e.frame(kFrame);
    drawing.afterSteps(e, now += engine::FramePacer::kStep);
    return cpuMs() - start;
  }

  static double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
};

// Taps the centre of an object, scrolled into sight first as a player would; false when there
// is no such object.
inline bool Tap(engine::Engine& e, const char* path) {
  engine::Object* o = e.find(path);
  if (!o || !o->activeInHierarchy()) return false;
  engine::ScrollIntoView(*o);
  const engine::Vec3 at = o->worldPosition();
  e.input().pointerDown({at.x, at.y});
  e.input().pointerUp({at.x, at.y});
  return true;
}
