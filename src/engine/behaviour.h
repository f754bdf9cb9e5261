#pragma once
#include "engine/component.h"
#include "engine/scene_references.h"

namespace engine {

// The base of every game class attached to an object. The engine calls, on the main thread:
// awake() once, when the object is first active in the hierarchy at a frame boundary (or when
// its scene has been built); start() right before its first update(); update(dt) every frame
// in hierarchy order while it was active when the frame began; and the application callbacks.
class Behaviour : public Component {
 public:
  virtual void awake() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}
  // Called when the object is destroyed or its scene unloads.
  virtual void onDestroy() {}
  // Names the scene references this behaviour needs (see SceneReferences).
  virtual void requireReferences(SceneReferences& /*references*/) const {}
  Behaviour* asBehaviour() final { return this; }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class Engine;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
