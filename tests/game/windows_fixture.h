#pragma once
#include <string>
#include <string_view>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "game_fixture.h"
#include "text/upper_case.h"
#include "windows/main_building_window.h"
#include "windows/unlock_animation.h"
#include "windows/unlock_habitat.h"
#include "windows/upgrade_zoo_tile.h"

// The Game scene with the spending windows at hand. Habitat levels and money are set in the
// records before the zoo is loaded, the way a saved game brings them.
class WindowsTest : public GameTest {
 protected:
  static constexpr int kPenguin = Defines::PENGUIN_TILE;  // price 100
  static constexpr int kZebra = 9;                        // price 2K in the first zoo
  static constexpr const char* kUpgrade = "Canvas/UpgradeWindow";
  static constexpr const char* kResearch = "Canvas/MainBuilding";

  // The first tutorial is done, so its steps stay out of the way of the windows.
  WindowsTest() { h.prefs.setInt(PrefKeys::TUTORIAL, 1); }

  // A habitat at `level` with the picture stage that level has.
  static void setLevel(int zoo, int tile, int level) {
    Defines::data.iZooData2[zoo][tile] = level;
    Defines::data.iZooData[zoo][tile] = level == 0 ? 0 : ZooTile::GetSpriteByLevel(level);
  }
  static void setMoney(int zoo, float value, int exponent) {
    Defines::data.fMoneyPerZoo[zoo] = {value, float(exponent)};
  }
  // Zoo 0 with its penguin habitat built, so the first tutorial stays away.
  void loadFirstZoo(int penguinLevel = 1) {
    setLevel(0, kPenguin, penguinLevel);
    loadZoo(0);
  }

  // Raises a habitat of the loaded zoo to `level` through its window's own buy operation, free
  // of charge: ten levels at a time while ten are left, then one. Its price, its earnings and
  // the zoo's earnings then match the level, as after a player's purchases.
  void buyLevels(int t, int level) {
    while (tile(t).GetTileLevel() < level) {
      // A purchase that reaches a new picture stage closes the window and celebrates.
      if (!shown(kUpgrade)) openHabitat(t);
      const int left = level - tile(t).GetTileLevel();
      upgrade().ChangeMultiplier(tile(t).GetTileLevel() > 0 && left >= 10 ? 1 : 0);
      upgrade().TestUpgrade();
      if (celebration().bAnimation) celebration().CloseWindow();
    }
    upgrade().CloseWindow();
    runFor(0.2f);
  }

  UpgradeZooTile& upgrade() { return *tile(0)._uzgScript; }
  MainBuildingWindow& research() { return *game()._mbScript; }
  UnlockAnimation& celebration() { return *tile(0)._uaScript; }
  UnlockHabitat& newHabitat() { return *research()._uhScript; }

  // Opens a habitat's window the way a tap on its tile does, and lets the fade end.
  void openHabitat(int t) {
    tile(t).ClickOnTile();
    runFor(0.2f);
  }
  void openResearch() {
    research().OpenWindow();
    runFor(0.2f);
  }
  void tapUpgrade(std::string_view control) {
    tap(std::string(kUpgrade) + "/" + std::string(control));
  }
  void tapResearch(std::string_view control) {
    tap(std::string(kResearch) + "/" + std::string(control));
  }
  std::string text(std::string_view path) {
    auto* label = at(path).get<engine::Label>();
    return label ? label->text : "";
  }
  static std::string textOf(std::string_view id) { return TextManager::instance->GetString(id); }
  static std::string upperTextOf(std::string_view id) { return ToUpper(textOf(id)); }
  static std::string money() { return Defines::_nbTotalCoins.GetNbAsString(); }
};
