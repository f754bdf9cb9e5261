/*
 * Plays the game by calling the operations of its windows, menus and tiles. attend() deals with at
 * most one waiting window or tutorial step per call and reports false until nothing is in the way,
 * so it is meant to be called again and again. The buy methods make the same check first, open the
 * window they need and then press its button. They judge success by the saved state afterwards,
 * because the game may refuse a purchase.
 */
#include "app/sim/sim_player.h"

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "menus/finale.h"
#include "menus/main_menu.h"
#include "menus/reset_dialog.h"
#include "menus/tutorial.h"
#include "windows/main_building_window.h"
#include "windows/unlock_animation.h"
#include "windows/unlock_habitat.h"
#include "windows/upgrade_zoo_tile.h"
#include "windows/welcome_back.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace sim {
namespace {

constexpr int kCompleted = 2;

// Depth first: the object itself, then its children in order. Null when nothing below o has such a
// behaviour.
template <class T>
T* FindBehaviour(const engine::Object& o) {
  if (T* found = o.get<T>()) return found;
  for (const auto& child : o.children())
    if (T* found = FindBehaviour<T>(*child)) return found;
  return nullptr;
}

bool Shown(const engine::Object* o) {
  return o && o->activeSelf();
}

// A reference into the game's saved data, so reading it again after a purchase shows the new
// level.
int& Level(int tile) {
  return Defines::data.iZooData2[Defines::iActiveZoo][tile];
}

}  // namespace

Game* Player::game() const {
  return engine_.sceneName() == "Game" ? Game::instance : nullptr;
}

bool Player::attend(int zoo) {
  if (engine_.sceneName() == "MainMenu") attendMap(zoo);
  return game() && attendGame();
}

void Player::startNextSeason() {
  auto* finale = FindBehaviour<Finale>(engine_.sceneRoot());
  // Outside the finale there is nothing to find and the call does nothing.
  if (!finale) return;
  finale->ShowSummary();
  finale->NextSeason();
  finale->dlgNextSeason->Accept();
}

void Player::attendMap(int zoo) {
  auto* menu = FindBehaviour<MainMenu>(engine_.sceneRoot());
  if (!menu) return;
  Tutorial* tutorial = menu->_tScript;
  // A running tutorial takes this call's press, so entering the zoo waits for a later call.
  if (tutorial && tutorial->IsActive()) {
    tutorial->ClickOnTutorial();
    return;
  }
  // On a first run the map's own tutorial step is about to show: wait for it.
  if (tutorial && tutorial->CanShowMapTutorial()) return;
  menu->ClickOnZoo(zoo);
}

// Uses Game::instance unchecked, so callers test game() first. Each branch answers one thing and
// returns false; true means that none of them was showing at this call.
bool Player::attendGame() {
  Game& g = *Game::instance;
  if (Shown(g._goUnlockWindow)) {
    g._ztAllTiles[0]->_uaScript->CloseWindow();
    return false;
  }
  UnlockHabitat* unlocked = g._mbScript ? g._mbScript->_uhScript : nullptr;
  if (unlocked && Shown(&unlocked->object())) {
    unlocked->NextZoo();
    return false;
  }
  if (g.wbScript && g.wbScript->IsActive()) {
    g.wbScript->CloseWindow();
    return false;
  }
  if (g.tScript && g.tScript->IsActive()) {
    g.tScript->ClickOnTutorial();
    return false;
  }
  return true;
}

void Player::openUpgradeWindow(ZooTile& tile) {
  UpgradeZooTile& window = *tile._uzgScript;
  // The window remembers its tile in _ztSelf. Being open for another tile is not enough, since the
  // purchase would go to that one.
  const bool openOnTile = Shown(&window.object()) && window._ztSelf == &tile;
  // A window that is about to close after a purchase still counts as shown, so the flag forces a
  // fresh tap on the tile. Without it the next purchase would press a button in a closing window.
  if (openOnTile && !upgradeWindowClosing_) return;
  // The main building window is closed before the tile is tapped, just as openMainBuilding closes
  // the upgrade window, so the two are not open together.
  if (Game* g = game(); g && g->_mbScript && g->_mbScript->IsOpened()) g->_mbScript->CloseWindow();
  tile.ClickOnTile();
  upgradeWindowClosing_ = false;
}

void Player::openMainBuilding() {
  Game& g = *game();
  ZooTile& anyTile = *g._ztAllTiles[0];
  if (Shown(&anyTile._uzgScript->object())) anyTile._uzgScript->CloseWindow();
  if (!g._mbScript->IsOpened()) g._mbScript->OpenWindow();
}

bool Player::buyLevel(int tile) {
  Game* g = game();
  if (!g || !attendGame()) return false;
  // The index must name an existing tile, as the one in a Purchase does; an empty entry is not
  // checked for.
  ZooTile& t = *g->_ztAllTiles[tile];
  openUpgradeWindow(t);
  const int before = Level(tile);
  t._uzgScript->UpgradeOutlet();
  // Noted right after the purchase, for the next openUpgradeWindow.
  upgradeWindowClosing_ = t._uzgScript->_bCloseWindowAfterUpgrade;
  return Level(tile) > before;
}

bool Player::buyResearch(int item) {
  Game* g = game();
  if (!g || !attendGame()) return false;
  openMainBuilding();
  // A reference, so that the comparison at the end sees what ClickOnButton changed.
  int& level = Defines::data.iBonusLevels[Defines::iActiveZoo][item];
  const int before = level;
  g->_mbScript->ClickOnButton(item);
  return level > before;
}

bool Player::buyNextZoo() {
  Game* g = game();
  if (!g || !attendGame()) return false;
  openMainBuilding();
  g->_mbScript->UnlockNewOutlet();
  // The active zoo being marked as completed is the sign that the purchase went through.
  return Defines::data.iUnlockedZoo[Defines::iActiveZoo] == kCompleted;
}

void Player::tap() {
  Game* g = game();
  if (!g) return;
  for (ZooTile* tile : g->_ztAllTiles)
    if (tile && tile->_iTileType <= Defines::TILE_CENTER) {
      // One tap per call, on the first tile that is no habitat.
      tile->ClickOnTile();
      return;
    }
}

void Player::closeWindows() {
  Game* g = game();
  if (!g) return;
  UpgradeZooTile& upgrade = *g->_ztAllTiles[0]->_uzgScript;
  if (Shown(&upgrade.object())) upgrade.CloseWindow();
  if (g->_mbScript->IsOpened()) g->_mbScript->CloseWindow();
}

}  // namespace sim
