/*
 * At awake the pictures move from the images into a list of sprites, and update() hands them back
 * or empties them whenever the screen starts or stops reaching beyond the area.
 */
#include "fx/shown_beyond.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_references.h"

void ShownBeyond::awake() {
  for (engine::Object* o : goShown) {
    engine::Image* image = o->get<engine::Image>();
    // An object with no image still adds an empty sprite, so sprites_ and goShown share their
    // indices.
    sprites_.push_back(image ? image->sprite : engine::Sprite{});
    if (image) image->sprite = {};
    o->setActive(false);
  }
}

void ShownBeyond::update(float) {
  const engine::Bounds& s = engine().screen();
  const bool beyond = !s.empty() && (s.left < bArea.left || s.right > bArea.right ||
                                     s.bottom < bArea.bottom || s.top > bArea.top);
  for (size_t i = 0; i < goShown.size(); ++i) {
    engine::Object& o = *goShown[i];
    // The active state doubles as the record of what was last applied; picture and state change
    // together.
    if (o.activeSelf() == beyond) continue;
    if (engine::Image* image = o.get<engine::Image>())
      image->sprite = beyond ? sprites_[i] : engine::Sprite{};
    o.setActive(beyond);
  }
}

void ShownBeyond::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(goShown, "goShown");
}
