#include "scenes/upgrade_window_view.h"

UpgradeZooTile& BuildUpgradeWindow(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = canvas.addChild("UpgradeWindow");
  root.setActive(false);
  return root.add<UpgradeZooTile>();
}
