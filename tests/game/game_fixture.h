#pragma once
#include <cstdint>

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/components.h"
#include "game/headless_game_fixture.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

// The real "Game" scene with texts loaded and the random source seeded. A test sets up the
// records it needs, then calls loadZoo(z), which picks zoo z the way the map does and runs
// the scene's first frame (dt 0).
class GameTest : public HeadlessGameTest {
 protected:
  static constexpr uint32_t kSeed = 20260101;

  GameTest() {
    e.random().seed(kSeed);
    e.sceneRoot().addChild("Texts").add<TextManager>();
    e.frame(0);
  }

  void loadZoo(int zoo) {
    Defines::iActiveZoo = zoo;
    Defines::iTileType = Defines::ZooLayout(zoo);
    e.loadScene("Game");
    e.frame(0);
  }

  // Scrolls the board down to its road and entrance, where no tile lies.
  void scrollBoardToTheRoad() {
    const auto& scroll = *game()._tContent->parent()->get<engine::ScrollView>();
    game()._tContent->localPosition.y = scroll.maxY;
  }

  Game& game() { return *Game::instance; }
  ZooTile& tile(int i) { return *game()._ztAllTiles[i]; }
};
