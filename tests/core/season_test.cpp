// Seasons: the stars a season earns, their multiplier and offline cap, the finale's summary and
// the start of the next season, and the season's records in their files.
#include <gtest/gtest.h>

#include "core/defines.h"
#include "core/season.h"
#include "core/tally.h"
#include "saves_fixture.h"

namespace {

// From 1e12 on, each power of ten gives a star, so the exponent less 11: 1.59e21 gives 21 - 11 =
// 10, and 15.9e20 is the same amount and gives the same. 999e9 is 9.99e11 and falls just short.
// Achievements add one star each, and a negative count adds none.
TEST(Season, StarsComeFromTheEarningsPowersOfTenAndTheAchievements) {
  struct Case {
    AmountPair earned;
    int achievements;
    int stars;
  } cases[] = {
      {{0, 0}, 0, 0},        {{500, 0}, 0, 0},     {{999, 9}, 0, 0}, {{1, 12}, 0, 1},
      {{1.59f, 21}, 0, 10},  {{15.9f, 20}, 0, 10}, {{1, 21}, 4, 14}, {{0, 0}, 3, 3},
      {{2.05f, 21}, -2, 10}, {{1, 999}, 0, 988},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.earned[0]) + "e" + std::to_string(c.earned[1]));
    EXPECT_EQ(Season::StarsOf(c.earned, c.achievements), c.stars);
  }
}

TEST(Season, TheMultiplierIsExactlyOneWithoutStarsAndTheCapGrowsEachSeason) {
  EXPECT_EQ(Season::MultiplierOf(0), 1.0f);
  EXPECT_FLOAT_EQ(Season::MultiplierOf(10), 1.5f);
  EXPECT_FLOAT_EQ(Season::MultiplierOf(25), 2.25f);
  // Each season after the first adds 1800 seconds to the researched cap, up to 43200: season 5
  // gives 10800 + 4 x 1800 = 18000, and season 19 reaches the top exactly. For season 2000000 the
  // plain product would be about 3.6e9, more than an int holds, so the limit has to work without
  // overflowing.
  struct Case {
    int season, researchCap, cap;
  } cases[] = {{1, 1800, 1800},    {1, 10800, 10800}, {2, 1800, 3600},       {5, 10800, 18000},
               {19, 10800, 43200}, {40, 1800, 43200}, {2000000, 1800, 43200}};
  for (const Case& c : cases) {
    Season::record.iSeason = c.season;
    EXPECT_EQ(Season::AwayCapSeconds(c.researchCap), c.cap) << "season " << c.season;
  }
  // These tests run without the fixture, so the static record has to be put back by hand for the
  // tests after this one.
  Season::record = SeasonRecord{};
}

// A season played to its finale and into the next, with values worked out by hand.
TEST_F(SavesTest, TheFinaleSumsUpTheSeasonAndTheNextBeginsEveryZooAgain) {
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 2};
  // Two habitats stand at 250 and one at 249, and the finale counts only the two.
  Defines::data.iZooData2[0][5] = 250;
  Defines::data.iZooData2[3][9] = 250;
  Defines::data.iZooData2[3][10] = 249;
  Defines::data.iBonusLevels[0] = {50, 10};
  Defines::data.iBonusLevels[5][14] = 5;
  Tally::record.iTaps = 900;
  Tally::season = Statistics{};
  Tally::season.iSecondsPlayed = 20593;
  Tally::season.iTaps = 40;
  Tally::season.iWheelSpins = 3;
  Tally::season.fMoneyEarned = {1.59f, 21};
  Season::record.iAchievementsAtStart = 2;

  EXPECT_FALSE(Season::Finished());
  Season::StartNext(9, {2026, 3, 4, 5, 6, 7});
  EXPECT_EQ(Season::Number(), 1) << "no next season before the finale";

  Season::Finish(9);
  ASSERT_TRUE(Season::Finished());
  // In order: season 1, seconds, taps, wheel spins, the 2 full habitats, 50 + 10 + 5 = 65 bonus
  // levels, 9 - 2 = 7 achievements, and 17 stars.
  const Season::Finale expected = {1, 20593, 40, 3, 2, 65, 7, 17};
  EXPECT_EQ(Season::LastFinale(), expected) << "7 achievements in this season, 10 + 7 stars";
  EXPECT_EQ(Season::LastFinaleEarned(), (AmountPair{1.59f, 21}));
  // Counting again with 12 achievements would give 10 instead of 7, so an unchanged finale shows
  // that the second call did nothing.
  Season::Finish(12);
  EXPECT_EQ(Season::LastFinale(), expected) << "one finale a season";

  Season::StartNext(9, {2026, 3, 4, 5, 6, 7});
  EXPECT_EQ(Season::Number(), 2);
  EXPECT_EQ(Season::Stars(), 17);
  EXPECT_FLOAT_EQ(Season::Multiplier(), 1.85f) << "1 + 17 x 0.05";
  EXPECT_FALSE(Season::Finished());
  EXPECT_EQ(Season::record.iFinales[0], expected) << "the finale is kept";
  EXPECT_EQ(Defines::data, GameData{});
  EXPECT_EQ(Defines::lvlData, LevelData{});
  EXPECT_EQ(Defines::FromPair(Defines::data.fMoneyPerZoo[0]).GetNbAsString(), "500");
  EXPECT_EQ(Tally::record.iTaps, 900) << "all seasons' statistics stay";
  EXPECT_EQ(Tally::season.iTaps, 0);
  EXPECT_EQ(Tally::season.iGameBegan, (std::array<int, 3>{2026, 3, 4}));

  // Nothing is saved by hand after StartNext, so what the loads find was written by the season
  // functions themselves. The 9 achievements passed in are now the base the next finale counts
  // from.
  Restart();
  Defines::LoadData();
  Defines::LoadStatistics();
  Defines::LoadSeason();
  EXPECT_EQ(Season::Number(), 2) << "the new season is in the files";
  EXPECT_EQ(Season::Stars(), 17);
  EXPECT_EQ(Season::record.iAchievementsAtStart, 9);
  EXPECT_EQ(Season::record.iFinales[0], expected);
  EXPECT_EQ(Defines::data.iUnlockedZoo, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Tally::record.iTaps, 900);
  EXPECT_EQ(Tally::season.iGameBegan, (std::array<int, 3>{2026, 3, 4}));
}

TEST_F(SavesTest, AGameFromBeforeSeasonsPlaysItsFirstSeasonWithItsWholeHistory) {
  Tally::record.iTaps = 321;
  Tally::record.iGameBegan = {2025, 12, 24};
  Defines::SaveStatistics();
  // Without this file the load has no statistics for the season alone and takes the whole history
  // for it.
  std::filesystem::remove(PathOf(core::kSeasonStatisticsFile));
  Restart();
  Defines::LoadStatistics();
  Defines::LoadSeason();
  EXPECT_EQ(Season::Number(), 1);
  EXPECT_EQ(Season::Multiplier(), 1.0f);
  EXPECT_EQ(Tally::season, Tally::record);
  EXPECT_EQ(Tally::season.iTaps, 321);
}

TEST_F(SavesTest, ADamagedSeasonRecordIsSetAsideAndTheGameGoesOn) {
  // A season below 1, negative stars, a finale with nine numbers instead of eight, and text that
  // breaks off.
  for (const char* text :
       {R"({"version":1,"iSeason":0})", R"({"version":1,"iStars":-1})",
        R"({"version":1,"iFinales":[[1,2,3,4,5,6,7,8,9]]})", "{\"version\":1,"}) {
    SCOPED_TRACE(text);
    Restart();
    // Differs from the initial 1, so a load that reset the record would be noticed.
    Season::record.iSeason = 3;
    WriteText(core::kSeasonFile, text);
    Defines::LoadSeason();
    EXPECT_EQ(Season::Number(), 3) << "the record in memory stays";
    EXPECT_FALSE(Exists(core::kSeasonFile));
    EXPECT_TRUE(Exists(std::string(core::kSeasonFile) + ".damaged"));
    std::filesystem::remove(PathOf(std::string(core::kSeasonFile) + ".damaged"));
  }
}

}  // namespace
