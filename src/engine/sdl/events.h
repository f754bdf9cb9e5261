#pragma once
#include <utility>

#include <SDL.h>

#include "engine/math.h"
#include "engine/sdl/letterbox.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

// How window points map to output pixels and those to the canvas.
struct ViewGeometry {
  Letterbox view;
  Vec2 pixelsPerPoint{1, 1};  // above 1 on high-density displays
  Vec2 outputPixels{1, 1};
};

// Hands SDL events to the engine: mouse and touch as one pointer in canvas coordinates, the
// wheel, the back key (Escape, Backspace, the system back button), and focus, minimise and
// close as application events.
class EventRouter {
 public:
  void handle(const SDL_Event& event, Engine& engine, const ViewGeometry& geometry);
  // Where the pointer is held down in canvas pixels while the press can still become a tap
  // (it has not moved into a drag), so the control under it can be drawn pressed.
  const Vec2* heldTap() const { return holding_ ? &pointer_ : nullptr; }
  // Whether the game is in the background or its window minimised.
  bool away() const { return paused_; }
  // Whether the window lost what it showed (it was uncovered or resized) since the last call.
  bool takeDamage() { return std::exchange(damaged_, false); }

 private:
  void handleWindow(const SDL_WindowEvent& event, Engine& engine);
  void handleFinger(const SDL_TouchFingerEvent& event, Engine& engine, const ViewGeometry& g);

  void setPaused(bool paused, Engine& engine);
  void down(Vec2 at, Engine& engine);
  void move(Vec2 at, Engine& engine);
  void up(Vec2 at, Engine& engine);

  bool holding_ = false;
  Vec2 pressAt_, pointer_;

  bool paused_ = false;
  bool damaged_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace engine::sdl
