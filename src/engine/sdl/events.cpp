/*
 * Translates SDL events into calls on the engine and its input. Mouse and finger positions are
 * first converted to canvas coordinates, then share the same press, move and release steps, which
 * also track whether the press can still become a tap. Keys go straight to the input, while app
 * and window events meet in one pause flag, so the engine hears of a pause only when it changes.
 * Redraw needs are just noted in a flag until takeDamage collects it.
 */
#include "engine/sdl/events.h"

#include <cmath>
#include <optional>

#include "engine/engine.h"

namespace engine::sdl {
namespace {

// Mouse positions come in window points, so they become output pixels before the letterbox
// mapping: at 2 pixels per point, x = 100 is pixel 200.
Vec2 fromPoints(int x, int y, const ViewGeometry& g) {
  return g.view.toCanvas({float(x) * g.pixelsPerPoint.x, float(y) * g.pixelsPerPoint.y});
}

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// The key that moves or presses the focus, if it is one; holding an arrow or Tab repeats it.
std::optional<NavKey> navKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_TAB:
      return key.keysym.mod & KMOD_SHIFT ? NavKey::Previous : NavKey::Next;
    case SDLK_UP:
      return NavKey::Up;
    case SDLK_DOWN:
      return NavKey::Down;
    case SDLK_LEFT:
      return NavKey::Left;
    case SDLK_RIGHT:
      return NavKey::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      // Holding the key yields one press, unlike the arrows and Tab.
      if (key.repeat) return std::nullopt;
      return NavKey::Press;
    default:
      return std::nullopt;
  }
}

}  // namespace

void EventRouter::handle(const SDL_Event& event, Engine& engine, const ViewGeometry& geometry) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; their mouse copies would click twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        down(fromPoints(event.button.x, event.button.y, geometry), engine);
      else
        up(fromPoints(event.button.x, event.button.y, geometry), engine);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        move(fromPoints(event.motion.x, event.motion.y, geometry), engine);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // The input gets the wheel's position before its notches. Bypassing move() leaves a held
      // press as it was.
      input.pointerMove(fromPoints(event.wheel.mouseX, event.wheel.mouseY, geometry));
      const float notches = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so -1.5 is passed on as 1.5.
      input.wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger, engine, geometry);
      break;
    case SDL_KEYDOWN:
      // Repeats are dropped so that holding the key goes back once. No back key is also a
      // navigation key, so one event never does both.
      if (!event.key.repeat && isBackKey(event.key.keysym.sym)) input.pressBack();
      if (const auto key = navKey(event.key)) input.pressKey(*key);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window, engine);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setPaused(true, engine);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(false, engine);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      engine.quit();
      break;
    default:
      break;
  }
}

void EventRouter::handleFinger(const SDL_TouchFingerEvent& event, Engine& engine,
                               const ViewGeometry& g) {
  // Only the first finger down steers the pointer; others are ignored until it lifts.
  if (event.type == SDL_FINGERDOWN && !fingerDown_) {
    fingerDown_ = true;
    finger_ = event.fingerId;
  } else if (!fingerDown_ || event.fingerId != finger_) {
    return;
  }
  // SDL gives finger positions as fractions of the window, so they scale by the output size
  // instead of pixelsPerPoint: 0.5 of 1920 pixels is pixel 960.
  const Vec2 at = g.view.toCanvas({event.x * g.outputPixels.x, event.y * g.outputPixels.y});
  if (event.type == SDL_FINGERDOWN) {
    down(at, engine);
  } else if (event.type == SDL_FINGERMOTION) {
    move(at, engine);
  } else {
    up(at, engine);
    // Another finger still resting on the screen does not take over; steering resumes with the
    // next finger down.
    fingerDown_ = false;
  }
}

void EventRouter::down(Vec2 at, Engine& engine) {
  holding_ = true;
  pressAt_ = pointer_ = at;
  engine.input().pointerDown(at);
}

void EventRouter::move(Vec2 at, Engine& engine) {
  pointer_ = at;
  // Measured from the press point, so 3 across and 4 down counts as 5. Only down() sets holding_
  // again, so a drag that returns to its start does not become a tap.
  if (std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) > Input::kDragThreshold) holding_ = false;
  engine.input().pointerMove(at);
}

void EventRouter::up(Vec2 at, Engine& engine) {
  holding_ = false;
  engine.input().pointerUp(at);
}

void EventRouter::setPaused(bool paused, Engine& engine) {
  // Mobile systems report going to the background both as an app and as a window event.
  if (paused == paused_) return;
  paused_ = paused;
  engine.setPaused(paused);
}

void EventRouter::handleWindow(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.setFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine.setFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:  // also a browser tab that went to the background
      setPaused(true, engine);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // Restoring also follows un-maximising, which was no pause.
      setPaused(false, engine);
      // Set even if setPaused found nothing to change, as after un-maximising.
      damaged_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      damaged_ = true;
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
