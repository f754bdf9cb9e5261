#pragma once
#include <memory>

namespace engine {

class Object;
class Engine;
class Behaviour;

// Something attached to an object. Plain components carry data for drawing and hits;
// behaviours (behaviour.h) add callbacks.
class Component {
 public:
  virtual ~Component() = default;
  Object& object() const { return *object_; }
  Engine& engine() const;
  // A copy for Object::clone, or null when this component is not copied.
  virtual std::unique_ptr<Component> copy() const { return nullptr; }
  // This component as a behaviour, or null: the engine asks every component each time it
  // rebuilds the frame order, which a virtual call answers far faster than a dynamic_cast.
  virtual Behaviour* asBehaviour() { return nullptr; }

 private:
  friend class Object;
  Object* object_ = nullptr;
};

}  // namespace engine
