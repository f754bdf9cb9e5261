#include "fx/shown_beyond.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_references.h"

void ShownBeyond::update(float) {
  const engine::Bounds& s = engine().screen();
  const bool beyond = !s.empty() && (s.left < bArea.left || s.right > bArea.right ||
                                     s.bottom < bArea.bottom || s.top > bArea.top);
  for (engine::Object* o : goShown)
    if (o->activeSelf() != beyond) o->setActive(beyond);
}

void ShownBeyond::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(goShown, "goShown");
}
