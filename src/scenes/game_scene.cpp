#include "scenes/game_scene.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "menus/pause.h"
#include "scenes/achievement_toast_view.h"
#include "scenes/achievements_view.h"
#include "scenes/board_layout.h"
#include "scenes/bonus_wheel_view.h"
#include "scenes/game_scene_parts.h"
#include "scenes/main_building_view.h"
#include "scenes/pause_view.h"
#include "scenes/traffic_view.h"
#include "scenes/tutorial_view.h"
#include "scenes/unlock_view.h"
#include "scenes/upgrade_window_view.h"
#include "scenes/welcome_back_view.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

// The windows over the board, in drawing order, wired into the controller and the tiles.
void BuildWindows(engine::Object& canvas, Game& game) {
  engine::Engine& engine = canvas.engine();
  BonusWheel& wheel = BuildBonusWheel(canvas, engine);
  UpgradeZooTile& upgrade = BuildUpgradeWindow(canvas, engine);
  MainBuildingWindow& research = BuildMainBuildingWindow(canvas, engine);
  UnlockAnimation& unlock = BuildUnlockAnimation(canvas, engine);
  game.wbScript = &BuildWelcomeBackWindow(canvas, engine);
  // The tutorial lies over the windows its steps point into; the pause window lies over it, so
  // the pause menu works while a step is shown.
  game.tScript = &BuildTutorial(canvas, true);
  Pause& pause = BuildPauseWindow(canvas, engine);
  pause._awScript = &BuildAchievementsWindow(canvas);
  pause._uztScript = &upgrade;
  pause._mbwScript = &research;
  pause._bwScript = &wheel;
  game.pScript = &pause;
  game._mbScript = &research;
  game._goUnlockWindow = &unlock.object();
  // The tutorial's buy steps point at the controls they stand for.
  // Step 3 shows an unbuilt habitat: the restore panel's buy button.
  game._goTutorialButton = &upgrade.btnsBuy[1]->object();
  game.goButtonTutorial = &research.imgButtons[0]->object();
  for (ZooTile* tile : game._ztAllTiles) {
    tile->_uzgScript = &upgrade;
    tile->_uaScript = &unlock;
  }
}

}  // namespace

void BuildGameScene(engine::Object& root) {
  engine::Engine& engine = root.engine();
  Game& game = root.addChild("Game").add<Game>();
  game_scene::LoadPictures(engine, game);
  engine::Object& canvas = root.addChild("Canvas");
  engine::Object& road = game_scene::BuildBoard(canvas, game);
  game.trafficScript = &BuildTraffic(road, engine);
  // Amounts rise under the header and under every window's dim.
  game_scene::BuildFloatingNumbers(canvas, game);
  game_scene::BuildHeader(canvas, game);
  game_scene::BuildGoalLine(canvas, game);
  BuildWindows(canvas, game);
  engine::Object& anchor = canvas.addChild("TutorialAnchor");
  anchor.localPosition = {board::kCanvasWidth / 2, board::kCanvasHeight * 0.55f, 0};
  game._tBasePosition = &anchor;
  BuildAchievementToast(canvas);
}
