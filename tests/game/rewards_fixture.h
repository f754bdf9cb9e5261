#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/clock.h"
#include "engine/components.h"
#include "game/game_fixture.h"
#include "menus/pause.h"
#include "scenes/audio_view.h"
#include "windows/bonus_wheel.h"
#include "windows/welcome_back.h"

// The real "Game" scene with the audio service of the first scene in place, plus short ways to
// the reward windows and the money. Zoo 1 is used where the first zoo's tutorial would get in
// the way of the offline check.
class RewardsTest : public GameTest {
 protected:
  static constexpr int kZoo = 1;
  static constexpr int kPenguinTile = Defines::PENGUIN_TILE;

  RewardsTest() {
    BuildAudioManager(e.sceneRoot());
    e.frame(0);
  }

  WelcomeBack& welcome() { return *game().wbScript; }
  Pause& pause() { return *game().pScript; }
  BonusWheel& wheel() { return *at("Canvas/BonusWheel").get<BonusWheel>(); }
  engine::Label& label(std::string_view path) { return *at(path).get<engine::Label>(); }

  // Builds zoo's penguin habitat at level 1 earning perMinute before bonuses.
  static void BuildPenguin(int zoo, float perMinute) {
    Defines::data.iZooData[zoo][kPenguinTile] = 1;
    Defines::data.iZooData2[zoo][kPenguinTile] = 1;
    Defines::lvlData.fEarningsPerOutlet[zoo * 14 + kPenguinTile] = {perMinute, 0};
    Defines::data.fIncomePerZoo[zoo] = {perMinute, 0};
  }
  // Stores zoo's offline stamp secondsAgo before the clock's now.
  void StampAgo(int zoo, int64_t secondsAgo) {
    const engine::DateTime t = h.clock.now().plusSeconds(-secondsAgo);
    Defines::lvlData.iTimeSave[zoo] = {t.year, t.month, t.day, t.hour, t.minute, t.second, 0};
  }
  static double Value(const Numbers& n) {
    return double(n.GetBaseVal()) * std::pow(10.0, n.GetExpVal());
  }
  static double Money() { return Value(Defines::_nbTotalCoins); }
  void pressBack() {
    e.input().pressBack();
    e.frame(kFrame);
  }
};
