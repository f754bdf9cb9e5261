#include "scenes/unlock_view.h"

UnlockAnimation& BuildUnlockAnimation(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = canvas.addChild("Celebration");
  root.setActive(false);
  return root.add<UnlockAnimation>();
}

UnlockHabitat& BuildUnlockHabitat(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = canvas.addChild("NewHabitat");
  root.setActive(false);
  return root.add<UnlockHabitat>();
}
