/*
 * Builds whole saved games out of random but bounded values and checks that they survive both ways
 * of being written: as a save code, and as the record text behind each saved file. One generator,
 * seeded once per game, feeds every fill in turn, so adding or reordering a draw changes all
 * values after it. The test compares whole records with ==, so a member the codec loses shows up
 * as soon as its drawn value differs from the initial one.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>
#include <string>
#include <type_traits>

#include "core/defines.h"
#include "core/record_codec.h"
#include "core/save_code.h"

namespace {

// Fills every member of a game with values a played game may hold, from one seed.
class RandomGame {
 public:
  explicit RandomGame(unsigned seed) : rng_(seed) {}

  core::SavedGame Make() {
    core::SavedGame g;
    FillGame(g.game);
    for (auto& pair : g.level.fEarningsPerOutlet) pair = Amount();
    for (auto& stamp : g.level.iTimeSave) stamp = Stamp();
    FillStats(g.stats);
    FillStats(g.seasonStats);
    FillSeason(g.season);
    for (auto& day : g.achievements.iEarnedOn) day = Int(0, 1) ? Date() : std::array<int, 3>{};
    g.prefs.tutorial = Int(0, 1);
    g.prefs.mapTutorial = Int(0, 1);
    const auto s = Stamp();
    g.prefs.wheelStart = std::array<int, 6>{s[0], s[1], s[2], s[3], s[4], s[5]};
    g.prefs.wheelText = std::to_string(Int(0, 100)) + " %";
    g.prefs.wheelFactor = WheelFactor();
    return g;
  }

 private:
  std::mt19937 rng_;

  // Both ends are included. The standard fixes the output of mt19937 but not how a distribution
  // uses it, so a seed can give different games with different standard libraries.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Float(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  // A mantissa and a whole exponent. It is never negative, because a code exports money below zero
  // as none and the game read back would then differ.
  AmountPair Amount() { return {Float(0, 999), static_cast<float>(Int(0, 300))}; }
  // The day stops at 28, which every month has, so no draw makes an impossible date.
  std::array<int, 3> Date() { return {Int(2000, 2099), Int(1, 12), Int(1, 28)}; }
  std::array<int, core::kTimeStampColumns> Stamp() {
    const auto d = Date();
    return {d[0], d[1], d[2], Int(0, 23), Int(0, 59), Int(0, 59), core::kUtcStamp};
  }
  // Both ends of the wheel's range come up often, not only the factors between.
  float WheelFactor() {
    const int pick = Int(0, 3);
    return pick == 0 ? 1.0f : pick == 1 ? 2.0f : Float(1, 2);
  }

  // Walks nested arrays by calling itself until the element is an int, so every number gets its
  // own draw whatever the depth.
  template <typename T, std::size_t N>
  void Ints(std::array<T, N>& values, int lo, int hi) {
    for (auto& v : values) {
      if constexpr (std::is_same_v<T, int>)
        v = Int(lo, hi);
      else
        Ints(v, lo, hi);
    }
  }

  void FillGame(GameData& d) {
    Ints(d.iZooData, 0, Defines::TOP_PICTURE_STAGE);
    Ints(d.iZooData2, 0, Defines::MAX_LEVEL);
    // Each column has its own top level, so one range for the whole table would not do.
    for (auto& zoo : d.iBonusLevels)
      for (std::size_t item = 0; item < zoo.size(); ++item)
        zoo[item] = Int(0, Defines::iMaxBonus[item]);
    Ints(d.iUnlockedZoo, 0, 2);
    Ints(d.iBusFrequency, 10, core::kStartBusInterval);
    Ints(d.iStandActive, 0, 1);
    Ints(d.iPeoplePerZoo, core::kStartVisitors, 75);
    for (auto& pair : d.fMoneyPerZoo) pair = Amount();
    for (auto& pair : d.fIncomePerZoo) pair = Amount();
    Ints(d.iOfflineTime, 0, 1440);
    for (auto& pair : d.fUpgrades) pair = Amount();
    for (auto& zoo : d.fBonusMultiplicator)
      for (auto& factor : zoo) factor = Float(1, 50);
    Ints(d.iTapPercent, 1, 1 + 2 * Defines::iMaxBonus[1]);
  }

  void FillStats(Statistics& s) {
    // Every counter is drawn by itself, so the seconds per zoo need not add up to the total; only
    // the ranges matter to the codec.
    s.iSecondsPlayed = Int(0, INT_MAX);
    Ints(s.iSecondsPerZoo, 0, INT_MAX);
    s.fMoneyEarned = Amount();
    s.iTaps = Int(0, INT_MAX);
    s.iLevelsBought = Int(0, 100000);
    s.iResearchBought = Int(0, 1000);
    s.iHabitatsBuilt = Int(0, core::kHabitatRows);
    s.iZoosCompleted = Int(0, core::kZooCount);
    s.iWheelSpins = Int(0, 10000);
    s.fBestWheelFactor = Int(0, 1) ? WheelFactor() : 0;
    s.iLongestAwaySeconds = Int(0, INT_MAX);
    s.fMostPaidAway = Amount();
    s.iGameBegan = Date();
  }

  void FillSeason(SeasonRecord& r) {
    r.iSeason = Int(1, 50);
    r.iStars = Int(0, 500);
    r.iAchievementsAtStart = Int(0, achievements::kCount);
    Ints(r.iFinales, 0, 100000);
    for (auto& pair : r.fFinaleEarned) pair = Amount();
  }
};

// An empty string from decodeRecord means success. The check is an EXPECT because gtest's ASSERT
// cannot be used in a function that returns a value.
template <typename Record>
Record ThroughFile(const Record& record) {
  std::string text;
  core::encodeRecord(record, text);
  Record read{};
  EXPECT_EQ(core::decodeRecord(text, read), "");
  return read;
}

// Random games of every shape come back whole from a code and from their saved files, and a code
// written from what was read is the same text: nothing is rounded, dropped or moved on the way.
TEST(SaveCodeRandomTest, RandomGamesComeBackWholeThroughACodeAndTheirFiles) {
  for (const unsigned seed : {1u, 7u, 42u, 1234u, 99991u}) {
    SCOPED_TRACE(seed);
    const core::SavedGame game = RandomGame(seed).Make();
    const std::string code = core::EncodeSaveCode(game);
    core::SavedGame read;
    std::string detail;
    ASSERT_EQ(core::DecodeSaveCode(code, read, detail), core::CodeProblem::None) << detail;
    EXPECT_EQ(read, game);
    EXPECT_EQ(core::EncodeSaveCode(read), code);

    EXPECT_EQ(ThroughFile(game.game), game.game);
    EXPECT_EQ(ThroughFile(game.level), game.level);
    EXPECT_EQ(ThroughFile(game.stats), game.stats);
    EXPECT_EQ(ThroughFile(game.season), game.season);
    EXPECT_EQ(ThroughFile(game.achievements), game.achievements);
  }
}

}  // namespace
