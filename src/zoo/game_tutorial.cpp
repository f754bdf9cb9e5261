// The zoo's tutorial steps. Progress is not stored as a step: each frame the step to show
// follows from the game state (is tile 5's habitat built, is research item 0 bought) and the
// "tutorial" flag.
#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "fx/floating_numbers.h"
#include "menus/tutorial.h"
#include "windows/main_building_window.h"
#include "windows/welcome_back.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr int kTutorialTile = Defines::PENGUIN_TILE;
constexpr int kFirstResearch = 0;

enum TextIndex { kWelcome = 0, kHabitat, kBuy, kMainBuilding, kResearch, kTapTap };

int FirstResearchLevel() {
  return Defines::data.iBonusLevels[0][kFirstResearch];
}

// The pointer target of a step; a scene without that part leaves the pointer where it was.
engine::Object* TargetOf(const engine::Component* part) {
  return part ? &part->object() : nullptr;
}

}  // namespace

void Game::CheckTutorial() {
  if (!tScript) return;
  if (wbScript && wbScript->IsActive()) return;
  if (!tScript->CanCalTutorial()) return;
  if (Defines::iActiveZoo == 0 && FirstResearchLevel() == 0 && !tScript->IsActive()) {
    tScript->ShowTutorial(
        false, [this] { Phase5Tutorial(); }, TargetOf(_imgMainBuilding), kMainBuilding, false);
  }
  if (Defines::iActiveZoo != 0) return;
  const bool mainBuildingOpen = _mbScript && _mbScript->IsOpened();
  if (FirstResearchLevel() > 0 && !tScript->IsActive() && !mainBuildingOpen) {
    tScript->ShowTutorial(
        false, [this] { Phase7Tutorial(); }, TargetOf(_ztAllTiles[Defines::CENTER_TILE]), kTapTap,
        false);
  }
}

void Game::Phase2Tutorial() {
  tScript->ShowTutorial(
      false, [this] { Phase3Tutorial(); }, TargetOf(_ztAllTiles[kTutorialTile]), kHabitat, false);
}

void Game::Phase3Tutorial() {
  _ztAllTiles[kTutorialTile]->OpenUpgradeWindow();
  tScript->ShowTutorial(
      false, [this] { Phase4Tutorial(); }, _goTutorialButton, kBuy, false);
}

void Game::Phase4Tutorial() {
  _ztAllTiles[kTutorialTile]->UpgradeOutletTutorial();
  tScript->CloseTutorial();
}

void Game::Phase5Tutorial() {
  if (_mbScript) _mbScript->OpenWindow();
  tScript->ShowTutorial(
      false, [this] { Phase6Tutorial(); }, goButtonTutorial, kResearch, false);
}

void Game::Phase6Tutorial() {
  if (_mbScript) _mbScript->ClickOnButton(kFirstResearch);
  tScript->CloseTutorial();
}

void Game::Phase7Tutorial() {
  if (_fsScript) {
    const engine::Vec2 touch = engine().input().pointer();
    _fsScript->EmitText(Defines::TAP_GAIN.GetString(), {touch.x, touch.y, 0});
  }
  tScript->EndTutorial();
  tScript->CloseTutorial();
}
