#pragma once
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Object;

// The keyboard's focus: one control of the screen in front at a time, moved by keys and shown
// by a ring the backend draws.
//
// The screen in front is the front-most layer: everything drawn after the last shown object
// that catches the pointer over the whole canvas (a window's shadow, a scene's background), as
// a tap cannot reach what lies below it either. Its controls are the shown, enabled buttons
// drawn after it, in reading order: rows from the top, each row left to right (right to left
// when mirrored). The layer's own full-canvas button (a press anywhere goes on) is a control
// only when the layer has no other. Any window gets the focus so, without a list of its own.
class Focus {
 public:
  explicit Focus(Engine& engine) : engine_(engine) {}

  // The controls of the front layer in reading order.
  std::vector<Object*> controls() const;
  // The focused control, or null.
  Object* current() const { return current_; }
  // Whether the ring shows: the player moved the focus by a key or a reader since the last
  // pointer press.
  bool ringShown() const { return shown_ && current_; }
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  bool mirrored() const { return mirrored_; }

  // Moves the focus by a key (Next and Previous in reading order, the arrows to the nearest
  // control that way) or presses the focused control; the control moved to scrolls into sight.
  void key(NavKey key);
  // Puts the focus on a control of the front layer and shows the ring.
  void set(Object& control);
  void hideRing() { shown_ = false; }

  // Follows the front layer after a frame: a layer that came to the front gives the focus to
  // its first control, and one that went gives it back to the control that had it before.
  void follow();
  // Forgets the focus and the layers (a new scene).
  void clear();
  // Drops every pointer to an object being destroyed.
  void forget(const Object& object);

 private:
  struct Layer {
    Object* base = nullptr;
    std::vector<Object*> controls;
  };
  Layer front() const;
  // Focuses a control the player moved to, scrolled into sight.
  void moveTo(Object* control);
  // Focuses a control without moving anything (the focus following the screen).
  void take(Object* control);
  // The control nearest to the focused one's place in an arrow's direction, or null.
  Object* nearest(const std::vector<Object*>& controls, NavKey direction) const;
  // The control nearest to where the focus last was (controls not empty).
  Object* closest(const std::vector<Object*>& controls) const;

  Engine& engine_;
  Object* current_ = nullptr;
  // Where the focused control was last seen, in canvas pixels.
  std::optional<Bounds> lastBox_;
  Object* layer_ = nullptr;
  // The layers below the front one, each with the control focused when the next opened.
  struct Covered {
    Object* layer;
    Object* focused;
  };
  std::vector<Covered> covered_;
  bool shown_ = false, mirrored_ = false;
};

}  // namespace engine
