#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/defines_state.h"
#include "core/record_codec.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

namespace fs = std::filesystem;

// Closes the celebration of a tier reached, which stands in front of the board.
void CloseCelebration(GameRun& run) {
  const engine::Object* proceed = run.h.engine.find("Canvas/Celebration/Continue");
  if (!proceed || !proceed->activeInHierarchy()) return;
  const engine::Vec3 at = proceed->worldPosition();
  run.h.engine.input().pointerDown({at.x, at.y});
  run.h.engine.input().pointerUp({at.x, at.y});
  run.run(0.5);
}

// A level record that is damaged, or older than the game record (a save of the two from before
// they were one commit), costs nothing but its time stamps: every built habitat's earnings
// follow from its level again, as its purchases computed them, in the first zoo and in a later
// one (whose earnings carry the zoo's factor).
TEST(LostRecordsTest, ADamagedOrStaleLevelRecordLeavesEveryHabitatItsEarnings) {
  for (const bool damaged : {true, false}) {
    for (const int zoo : {0, 2}) {
      SCOPED_TRACE(std::string(damaged ? "damaged" : "stale") + ", zoo " + std::to_string(zoo));
      engine::TempDir dir;
      SaveStartingGame(dir.path(), 999, 30);
      Numbers earned, income;
      std::string older;
      {
        GameRun first(dir.path());
        ASSERT_TRUE(first.reachMap());
        Defines::data.iUnlockedZoo[static_cast<size_t>(zoo)] = 1;
        first.enterZoo(zoo);
        while (Defines::data.iZooData2[zoo][GameRun::kPenguin] < 26) {
          older = ReadFile(dir.path() / "save2.gd");
          first.buy(GameRun::kPenguin);
          CloseCelebration(first);
        }
        ASSERT_EQ(Defines::data.iZooData2[zoo][GameRun::kPenguin], 26) << "past two tiers";
        earned = Game::instance->_ztAllTiles[GameRun::kPenguin]->_GainAmount;
        income = Defines::nbGainPerMinute;
        first.h.engine.quit();
        first.run(0.1);
      }
      std::ofstream(dir.path() / "save2.gd") << (damaged ? "damaged" : older);

      GameRun next(dir.path());
      ASSERT_TRUE(next.reachMap());
      const std::size_t before = next.h.log.lines().size();
      next.enterZoo(zoo);

      const Numbers& rebuilt = Game::instance->_ztAllTiles[GameRun::kPenguin]->_GainAmount;
      EXPECT_EQ(rebuilt.GetNbAsString(), earned.GetNbAsString());
      EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), income.GetNbAsString());
      EXPECT_EQ(fs::exists(dir.path() / "save2.gd.damaged"), damaged);
      const auto lines = next.linesSince(before);
      const auto mended = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("did not follow from their levels") != std::string::npos;
      });
      EXPECT_EQ(mended, damaged ? 0 : 1) << ::testing::PrintToString(lines);
    }
  }
}

// Idle play earns money that no purchase, pause or quit saves: it reaches the file within 30 s
// of play all the same, so a kill costs at most those seconds.
TEST(LostRecordsTest, AKillAfterIdlePlayLosesAtMostThirtySecondsOfEarnings) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 3);
  AmountPair earned{};
  {
    GameRun idle(dir.path());
    ASSERT_TRUE(idle.reachMap());
    idle.enterZoo(0);
    const AmountPair before = Defines::ToPair(Defines::_nbTotalCoins);
    idle.run(Game::MONEY_SAVE_PERIOD + 10);  // one earnings credit, then a save, then a kill
    earned = Defines::ToPair(Defines::_nbTotalCoins);
    ASSERT_NE(earned, before) << "the habitat paid";
  }
  GameRun next(dir.path());
  ASSERT_TRUE(next.reachMap());
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0], earned);
}

// A quit, a pause or a lost focus in the very first frame saves the statistics as the file holds
// them, not the new record of a program that has not read them yet.
TEST(LostRecordsTest, AQuitAtTheFirstFrameKeepsTheStatistics) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 3);
  Statistics stats{};
  stats.iWheelSpins = 7;
  std::string text;
  core::encodeRecord(stats, text);
  std::ofstream(dir.path() / "stats.gd") << text;
  {
    GameRun run(dir.path());
    run.h.engine.quit();
    run.run(0.1);
  }
  Statistics kept{};
  ASSERT_EQ(core::decodeRecord(ReadFile(dir.path() / "stats.gd"), kept), "");
  EXPECT_EQ(kept.iWheelSpins, 7);
}

}  // namespace
