/*
 * Reaches the engine through the owning object, so attach the component first.
 */
#include "engine/component.h"

#include "engine/object.h"

namespace engine {

Engine& Component::engine() const {
  return object_->engine();
}

}  // namespace engine
