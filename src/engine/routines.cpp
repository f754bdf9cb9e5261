#include "engine/routines.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void Routines::after(Object& owner, float seconds, std::function<void()> then) {
  routines_.push_back({&owner, seconds, std::move(then)});
}

void Routines::stopAll(const Object& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner) r.owner = nullptr;
}

void Routines::advance(float dt) {
  // Routines started while this pass runs begin counting next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Routine& r = routines_[i];
    if (!r.owner) continue;
    if (!r.owner->activeInHierarchy()) {
      r.owner = nullptr;
      continue;
    }
    r.remaining -= dt;
    if (r.remaining > 1e-6) continue;
    r.owner = nullptr;
    auto then = std::move(r.then);
    then();  // may add routines: r is not touched after this
  }
  std::erase_if(routines_, [](const Routine& r) { return r.owner == nullptr; });
}

}  // namespace engine
