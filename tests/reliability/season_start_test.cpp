// Starting a season replaces the game, its levels, both statistics and the season record at
// once: a kill at any moment of it leaves the whole old season or the whole new one.
#include <gtest/gtest.h>

#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/save_store.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

using engine::FileFault;

constexpr engine::DateTime kToday{2026, 3, 4, 5, 6, 7};
// More calls than a start of a season makes: the last kills come after it is complete.
constexpr int kMostCalls = 40;

void LoadEverything() {
  Defines::LoadData();
  Defines::LoadGameData();
  Defines::LoadStatistics();
  Defines::LoadSeason();
}

// A first season at its finale, in the folder's files.
void FinishSeasonOne(const std::filesystem::path& dir, engine::Log& log) {
  engine::Files files(dir, log);
  engine::Prefs prefs(files, log);
  Defines::ResetToFirstUse();
  Defines::UseStorage(&files, &prefs, &log);
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 2};
  Defines::data.iZooData2[5][3] = 250;
  Defines::lvlData.fEarningsPerOutlet[3] = {1.5f, 3};
  Tally::record.iTaps = 900;
  Tally::season.iTaps = 40;
  Tally::season.fMoneyEarned = {1.59f, 21};
  Season::Finish(31);
  ASSERT_TRUE(Defines::Saves()->saveTogether({core::kGameDataFile, core::kLevelDataFile,
                                              core::kStatisticsFile, core::kSeasonStatisticsFile,
                                              core::kSeasonFile}));
  Defines::UseStorage(nullptr, nullptr, nullptr);
}

TEST(SeasonStartTest, AKillAtAnyMomentOfTheStartLeavesOneWholeSeason) {
  int newSeasons = 0;
  for (int nth = 1; nth <= kMostCalls; ++nth) {
    SCOPED_TRACE("killed at the call " + std::to_string(nth));
    engine::TempDir dir;
    engine::Log log;
    log.setEcho(false);
    FinishSeasonOne(dir.path(), log);
    {
      engine::Files files(dir.path(), log);
      engine::Prefs prefs(files, log);
      Defines::ResetToFirstUse();
      Defines::UseStorage(&files, &prefs, &log);
      LoadEverything();
      ASSERT_TRUE(Season::Finished());
      // From that call on nothing more reaches the folder, as after a kill.
      files.injectFault(FileFault::ReadOnly, nth);
      Season::StartNext(31, kToday);
      Defines::UseStorage(nullptr, nullptr, nullptr);
    }
    engine::Files files(dir.path(), log);  // the next start
    ASSERT_TRUE(files.finishCommit());
    engine::Prefs prefs(files, log);
    Defines::ResetToFirstUse();
    Defines::UseStorage(&files, &prefs, &log);
    LoadEverything();
    const bool old = Season::Number() == 1 && Season::Finished() &&
                     Defines::data.iUnlockedZoo[5] == 2 && Defines::data.iZooData2[5][3] == 250 &&
                     Defines::lvlData.fEarningsPerOutlet[3][0] == 1.5f && Tally::season.iTaps == 40;
    const bool fresh = Season::Number() == 2 && Season::Stars() == 41 &&
                       Defines::data == GameData{} && Defines::lvlData == LevelData{} &&
                       Tally::season.iTaps == 0 && Tally::season.iGameBegan[0] == 2026;
    EXPECT_TRUE(old || fresh) << "season " << Season::Number() << ", zoo 6 state "
                              << Defines::data.iUnlockedZoo[5] << ", season taps "
                              << Tally::season.iTaps;
    EXPECT_EQ(Tally::record.iTaps, 900) << "all seasons' statistics are the same in both";
    newSeasons += fresh;
    Defines::UseStorage(nullptr, nullptr, nullptr);
  }
  EXPECT_GT(newSeasons, 0) << "a kill after the start leaves the new season";
  EXPECT_LT(newSeasons, kMostCalls) << "a kill before it leaves the old one";
  Defines::ResetToFirstUse();
}

}  // namespace
