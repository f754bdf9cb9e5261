/*
 * Compares the screen's sides with the span each frame and switches just the objects whose state
 * differs; an empty screen counts as not wide and hides them.
 */
#include "fx/wide_screen_only.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_references.h"

void WideScreenOnly::update(float) {
  const engine::Bounds& screen = engine().screen();
  const bool wide = !screen.empty() && (screen.left < fLeft || screen.right > fRight);
  for (engine::Object* o : goShown)
    if (o->activeSelf() != wide) o->setActive(wide);
}

void WideScreenOnly::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(goShown, "goShown");
}
