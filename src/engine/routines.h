#pragma once
#include <functional>
#include <vector>

namespace engine {

class Object;

// Timed steps owned by an object: wait some seconds, then run. A routine is dropped when its
// owner is inactive in the hierarchy at a frame's routine pass, or destroyed.
class Routines {
 public:
  void after(Object& owner, float seconds, std::function<void()> then);
  void stopAll(const Object& owner);
  size_t count() const { return routines_.size(); }

  void advance(float dt);
  void forget(const Object& owner) { stopAll(owner); }

 private:
  struct Routine {
    Object* owner;
    double remaining;
    std::function<void()> then;
  };
  std::vector<Routine> routines_;
};

}  // namespace engine
