#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "core/record_codec.h"
#include "core/save_code.h"

namespace {

using core::CodeProblem;

std::string ReadFile(const std::string& path) {
  // The macro has to be a string literal, since it is joined with the one after it. A file that
  // can't be opened gives an empty string, not an error.
  std::ifstream in(ZOO_SOURCE_DIR "/" + path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game the fixture and the seed corpus were written from.
core::SavedGame GrownGame() {
  core::SavedGame g;
  g.game.iZooData[0][5] = 2;
  g.game.iZooData2[0][5] = 11;
  g.game.iBonusLevels[0][0] = 2;
  g.game.iUnlockedZoo = {2, 1, 0, 0, 0, 0};
  g.game.fMoneyPerZoo[0] = {12.5f, 9};
  g.game.fUpgrades[5] = {2.85f, 3};
  g.level.fEarningsPerOutlet[5] = {1.5f, 3};
  g.level.iTimeSave[1] = {2026, 1, 1, 12, 30, 0, 0};
  g.stats.iTaps = 42;
  g.stats.iSecondsPerZoo[0] = 3600;
  g.stats.iSecondsPlayed = 4000;
  g.stats.fMoneyEarned = {3.25f, 12};
  g.stats.fBestWheelFactor = 1.5f;
  g.stats.iGameBegan = {2026, 1, 1};
  g.prefs.tutorial = 1;
  g.prefs.mapTutorial = 1;
  g.prefs.wheelStart = std::array<int, 6>{2026, 1, 1, 12, 0, 0};
  g.prefs.wheelText = "50 %";
  g.prefs.wheelFactor = 1.5f;
  g.seasonStats = g.stats;  // a first season: its statistics are the whole history
  return g;
}

// The same game in its second season.
core::SavedGame SecondSeasonGame() {
  core::SavedGame g = GrownGame();
  g.season.iSeason = 2;
  g.season.iStars = 17;
  g.season.iAchievementsAtStart = 9;
  g.season.iFinales[0] = {1, 20593, 40, 3, 2, 65, 7, 17};
  g.season.fFinaleEarned[0] = {1.59f, 21};
  g.seasonStats = {};
  g.seasonStats.iTaps = 5;
  g.seasonStats.iGameBegan = {2026, 3, 4};
  g.achievements.iEarnedOn[static_cast<size_t>(achievements::IndexOf("taps_100"))] = {2026, 2, 1};
  return g;
}

// As it was before its codes carried the achievements.
core::SavedGame WithoutAchievements(core::SavedGame g) {
  g.achievements = {};
  return g;
}

std::string CodeFixture(const std::string& name) {
  std::string code = ReadFile("tests/core/fixtures/" + name);
  while (!code.empty() && code.back() == '\n') code.pop_back();
  return code;
}

// A code written once stays the same text on every build, and every later version reads it
// back as the same game: a code from before seasons as a first season, one from before the
// achievements were carried as one with none earned.
TEST(SaveCodeTest, TheWrittenCodeIsFixedTextThatReadsBackAsTheSameGame) {
  const std::string code = CodeFixture("save_code_v2.txt");
  EXPECT_EQ(core::EncodeSaveCode(SecondSeasonGame()), code);
  const struct {
    std::string code;
    core::SavedGame game;
  } cases[] = {
      {code, SecondSeasonGame()},
      {CodeFixture("save_code_v2_no_achievements.txt"), WithoutAchievements(SecondSeasonGame())},
      {CodeFixture("save_code_v1.txt"), GrownGame()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.substr(0, 11));
    core::SavedGame read;
    std::string detail;
    ASSERT_EQ(core::DecodeSaveCode(c.code, read, detail), CodeProblem::None) << detail;
    EXPECT_EQ(read, c.game);
    EXPECT_TRUE(core::LooksLikeSaveCode("\n  " + c.code));
  }
}

TEST(SaveCodeTest, EveryFaultOfACodeIsNamedAndChangesNothing) {
  const std::string code = core::EncodeSaveCode(GrownGame());
  std::string oneLetterOff = code;
  // Puts in a letter that is sure to differ: A, or B where an A already stands.
  oneLetterOff[code.size() / 2] = oneLetterOff[code.size() / 2] == 'A' ? 'B' : 'A';
  // Damaged means the text itself is incomplete or altered; BadValues means it could be read but
  // its contents are refused. Line breaks inside a code are accepted.
  const struct {
    const char* what;
    std::string text;
    CodeProblem expected;
  } cases[] = {
      {"nothing", "", CodeProblem::NotACode},
      {"some other text", "hello zoo", CodeProblem::NotACode},
      {"no version", "ZOO-SAVE-:abc:00000000", CodeProblem::NotACode},
      {"a later version", ReadFile("fuzz/corpus/save_code/newer_version"),
       CodeProblem::NewerVersion},
      {"cut short", ReadFile("fuzz/corpus/save_code/cut_short"), CodeProblem::Damaged},
      {"one letter mistyped", oneLetterOff, CodeProblem::Damaged},
      {"no checksum", code.substr(0, code.rfind(':')), CodeProblem::Damaged},
      {"a level out of range", ReadFile("fuzz/corpus/save_code/level_out_of_range"),
       CodeProblem::BadValues},
      {"no statistics", ReadFile("fuzz/corpus/save_code/no_statistics"), CodeProblem::BadValues},
      {"a wheel factor past float", ReadFile("fuzz/corpus/save_code/huge_wheel_factor"),
       CodeProblem::BadValues},
      {"broken over lines", ReadFile("fuzz/corpus/save_code/wrapped_lines"), CodeProblem::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    core::SavedGame kept;
    // 7 differs from the 42 taps of GrownGame, so a target overwritten after a fault would show,
    // and so would one left alone after a success.
    kept.stats.iTaps = 7;
    const core::SavedGame before = kept;
    std::string detail;
    EXPECT_EQ(core::DecodeSaveCode(c.text, kept, detail), c.expected) << detail;
    if (c.expected == CodeProblem::None) {
      EXPECT_EQ(kept, GrownGame());
    } else {
      EXPECT_EQ(kept, before);
      EXPECT_FALSE(detail.empty());
    }
  }
}

// The code's letters as other tools give them back: padded base64, an upper-case checksum.
// A version past any counter is still a newer one, and money below zero is never taken (nothing
// could ever be bought), nor written: a game the arithmetic left a little below zero exports as
// none.
TEST(SaveCodeTest, PaddingAndCaseAreTakenAndANewerVersionOrNegativeMoneyIsNamed) {
  const std::string code = core::EncodeSaveCode(GrownGame());
  const size_t checksum = code.rfind(':') + 1;
  const size_t letters = checksum - 1 - (code.find(':') + 1);
  std::string padded = code;
  padded.insert(checksum - 1, std::string((4 - letters % 4) % 4, '='));
  std::string upper = code;
  for (size_t i = checksum; i < upper.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
  core::SavedGame inDebt = GrownGame();
  inDebt.game.fMoneyPerZoo[0] = {-999, 30};
  std::string game, level, stats;
  core::encodeRecord(inDebt.game, game);
  core::encodeRecord(inDebt.level, level);
  core::encodeRecord(inDebt.stats, stats);
  const std::string negative =
      core::CodeOfPayload("{\"version\":1,\"game\":" + game + ",\"level\":" + level +
                          ",\"stats\":" + stats + ",\"prefs\":{}}");
  const struct {
    const char* what;
    std::string text;
    CodeProblem expected;
    const char* says;
  } cases[] = {
      {"padded", padded, CodeProblem::None, ""},
      {"an upper-case checksum", upper, CodeProblem::None, ""},
      {"a version past any counter", "ZOO-SAVE-99999999999:xyz:00000000", CodeProblem::NewerVersion,
       "made by a newer version (99999999999)"},
      {"negative money", negative, CodeProblem::BadValues, "its money is negative"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    core::SavedGame read;
    std::string detail;
    EXPECT_EQ(core::DecodeSaveCode(c.text, read, detail), c.expected) << detail;
    EXPECT_NE(detail.find(c.says), std::string::npos) << detail;
    if (c.expected == CodeProblem::None) {
      EXPECT_EQ(read, GrownGame());
    }
  }
  ASSERT_NE(padded, code) << "the fixture's letters need padding";

  core::SavedGame exported;
  std::string detail;
  ASSERT_EQ(core::DecodeSaveCode(core::EncodeSaveCode(inDebt), exported, detail), CodeProblem::None)
      << detail;
  EXPECT_EQ(exported.game.fMoneyPerZoo[0][0], 0);
}

}  // namespace
