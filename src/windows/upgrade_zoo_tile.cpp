#include "windows/upgrade_zoo_tile.h"

void UpgradeZooTile::OpenWindow(engine::Sprite, bool, ZooTile*) {}
void UpgradeZooTile::ChangeMultiplier(int) {}
void UpgradeZooTile::UpgradeOutlet() {}
void UpgradeZooTile::TestUpgrade() {}
void UpgradeZooTile::ScrollOutlet(int) {}
void UpgradeZooTile::CloseWindow() {}
void UpgradeZooTile::ClickOutsideWindow() {}
void UpgradeZooTile::CheckButtonColor() {}
void UpgradeZooTile::UpgradeWindow() {}
void UpgradeZooTile::UpdateEarningText() {}
void UpgradeZooTile::UpdateNameText() {}
void UpgradeZooTile::CheckArrows() {}
void UpgradeZooTile::UpdateLevelText() {}
int UpgradeZooTile::GetTierByLEvel() const {
  return 1;
}
void UpgradeZooTile::CheckButtonByLevel(int) {}
void UpgradeZooTile::update(float) {}
