/*
 * Checks how Tally turns single events of play into the statistics record, and how that record is
 * kept in a file of its own. The counting works on the static Tally::record, which a table of
 * cases clears before each one. The file test then feeds in unusable texts and checks that the
 * statistics start empty while the game record stays as it was.
 */
#include <climits>
#include <functional>
#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/saves_fixture.h"
#include "core/tally.h"

namespace {

using namespace core;

struct CountCase {
  const char* what;
  std::function<void()> count;
  std::function<bool(const Statistics&)> expected;
};

TEST_F(SavesTest, TheTallyCountsWhatThePlayerDoes) {
  // LevelsBought takes the level before and after: 10 to 25 adds 15 levels, and a habitat counts
  // as built only when it starts from 0.
  const CountCase cases[] = {
      {"a tap", [] { Tally::Tap(); }, [](const Statistics& s) { return s.iTaps == 1; }},
      {"a habitat built with ten levels", [] { Tally::LevelsBought(0, 10); },
       [](const Statistics& s) { return s.iLevelsBought == 10 && s.iHabitatsBuilt == 1; }},
      {"levels of a built habitat", [] { Tally::LevelsBought(10, 25); },
       [](const Statistics& s) { return s.iLevelsBought == 15 && s.iHabitatsBuilt == 0; }},
      {"the best wheel prize stays",
       [] {
         Tally::WheelWon(1.5f);
         Tally::WheelWon(1.1f);
       },
       [](const Statistics& s) { return s.iWheelSpins == 2 && s.fBestWheelFactor == 1.5f; }},
      {"the longest time away and the most paid for one",
       [] {
         // The two bests are kept apart: the 600 seconds come from the first absence and the 7e6
         // from the second.
         Tally::Away(600, Numbers(5, 6, 2));
         Tally::Away(300, Numbers(7, 6, 2));
       },
       [](const Statistics& s) {
         return s.iLongestAwaySeconds == 600 && s.fMostPaidAway == AmountPair{7, 6};
       }},
      {"money of different sizes adds up",
       [] {
         // 500 + 1500 = 2000, held as {2, 3}.
         Tally::Earned(Numbers(500, 0, 2));
         Tally::Earned(Numbers(1.5f, 3, 2));
       },
       [](const Statistics& s) {
         return s.fMoneyEarned == AmountPair{2, 3};
       }},
      {"time in a zoo and on the map",
       [] {
         // A zoo of -1 stands for the map: its 3 seconds go into the total of 8 but to no zoo.
         Tally::Played(5, 2);
         Tally::Played(3, -1);
       },
       [](const Statistics& s) { return s.iSecondsPlayed == 8 && s.iSecondsPerZoo[2] == 5; }},
      {"a counter stops at its top",
       [] {
         // One more would overflow a signed int, which is undefined in C++.
         Tally::record.iTaps = INT_MAX;
         Tally::Tap();
       },
       [](const Statistics& s) { return s.iTaps == INT_MAX; }},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    Tally::record = {};
    c.count();
    EXPECT_TRUE(c.expected(Tally::record));
  }
}

TEST_F(SavesTest, StatisticsKeepTheirOwnFileAndADamagedOneTouchesNoGameRecord) {
  Tally::record.iTaps = 12;
  Tally::Began({2026, 3, 4, 5, 6, 7});
  Defines::SaveStatistics();
  Restart();
  Defines::LoadStatistics();
  EXPECT_EQ(Tally::record.iTaps, 12);
  EXPECT_EQ(Tally::record.iGameBegan, (std::array<int, 3>{2026, 3, 4}));

  Defines::data.iZooData2[0][5] = 7;
  StartMap();
  const GameData game = Defines::data;
  // Broken JSON, a negative counter, a factor out of range, and 30 February, a date that does not
  // exist.
  const char* damaged[] = {"not json", R"({"version":1,"iTaps":-1})",
                           R"({"version":1,"fBestWheelFactor":7})",
                           R"({"version":1,"iGameBegan":[2026,2,30]})"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // Removed each round, so the check below cannot pass on the file an earlier text left behind.
    std::filesystem::remove(PathOf(std::string(kStatisticsFile) + ".damaged"));
    WriteText(kStatisticsFile, text);
    Restart();
    Defines::LoadStatistics();
    StartMap();
    EXPECT_EQ(Tally::record, Statistics{});
    EXPECT_TRUE(Exists(std::string(kStatisticsFile) + ".damaged"));
    EXPECT_EQ(Defines::data, game);
  }
}

}  // namespace
