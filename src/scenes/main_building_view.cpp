#include "scenes/main_building_view.h"

#include "scenes/unlock_view.h"

MainBuildingWindow& BuildMainBuildingWindow(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& root = canvas.addChild("MainBuilding");
  auto& window = root.add<MainBuildingWindow>();
  window._uhScript = &BuildUnlockHabitat(canvas, engine);
  return window;
}
