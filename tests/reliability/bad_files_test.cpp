#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/defines_state.h"
#include "core/record_codec.h"
#include "reliability/game_run.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
  KeptAside,      // moved aside untouched; the game goes on with the records it has
  ValuesIgnored,  // the file stays; the values the game cannot use read as their defaults
};

struct BadFile {
  std::string name;
  const char* file;
  std::string content;  // empty with hugeFile: a sparse file of 100 MB
  Outcome outcome;
  bool hugeFile = false;
};

void PrintTo(const BadFile& c, std::ostream* out) {
  *out << c.name;
}

std::string GameText() {
  std::string text;
  core::encodeRecord(GameData{}, text);
  return text;
}
std::string LevelText() {
  std::string text;
  core::encodeRecord(LevelData{}, text);
  return text;
}
// The record's text with the first occurrence of `from` replaced.
std::string With(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}
std::string RandomBytes() {
  std::mt19937 random(7);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

constexpr const char* kGame = "save.gd";
constexpr const char* kLevels = "save2.gd";
constexpr const char* kPrefs = "prefs.json";
const std::string kGoodPrefs = R"({"tutorial":1,"map":1,"MUSIC":1})";

std::vector<BadFile> Cases() {
  const auto aside = Outcome::KeptAside;
  const auto ignored = Outcome::ValuesIgnored;
  const std::string game = GameText(), levels = LevelText();
  const std::string money = R"("fMoneyPerZoo":[[500,0])";
  const std::string earning = R"("fEarningsPerOutlet":[[0,0])";
  std::vector<BadFile> cases;
  for (const char* file : {kGame, kLevels, kPrefs}) {
    const std::string good = file == kGame ? game : file == kLevels ? levels : kGoodPrefs;
    const std::string prefix = file == kGame ? "Game" : file == kLevels ? "Level" : "Prefs";
    const auto add = [&](const std::string& what, std::string content, Outcome outcome) {
      cases.push_back({prefix + what, file, std::move(content), outcome});
    };
    add("Empty", "", aside);
    add("Truncated", good.substr(0, good.size() / 2), aside);
    add("AllZeros", std::string(4096, '\0'), aside);
    add("RandomBytes", RandomBytes(), aside);
    cases.push_back({prefix + "HundredMegabytes", file, "", aside, true});
    add("NotAnObject", "[1,2,3]", aside);
    add("NaN", With(good, "1", "NaN"), aside);
  }
  cases.push_back(
      {"GameWrongType", kGame, With(game, money, R"("fMoneyPerZoo":[["500",0])"), aside});
  cases.push_back(
      {"GameInfinite", kGame, With(game, money, R"("fMoneyPerZoo":[[1e999,0])"), aside});
  cases.push_back({"GameNegativePrice", kGame,
                   With(game, R"("fUpgrades":[[0,0])", R"("fUpgrades":[[-500,0])"), aside});
  cases.push_back(
      {"GameHugeExponent", kGame, With(game, money, R"("fMoneyPerZoo":[[5,1e9])"), aside});
  cases.push_back({"GameHugeLevel", kGame,
                   With(game, R"("iZooData2":[[0)", R"("iZooData2":[[99999999999)"), aside});
  cases.push_back({"LevelWrongType", kLevels,
                   With(levels, earning, R"("fEarningsPerOutlet":[{},[0,0])"), aside});
  cases.push_back({"LevelInfinite", kLevels,
                   With(levels, earning, R"("fEarningsPerOutlet":[[-1e999,0])"), aside});
  cases.push_back(
      {"LevelNegative", kLevels, With(levels, earning, R"("fEarningsPerOutlet":[[-1,0])"), aside});
  cases.push_back({"LevelNegativeStamp", kLevels,
                   With(levels, R"("iTimeSave":[[0)", R"("iTimeSave":[[-2026)"), aside});
  cases.push_back(
      {"PrefsWrongTypes", kPrefs, R"({"tutorial":[1],"MUSIC":{"on":true},"map":null})", ignored});
  cases.push_back({"PrefsInfinite", kPrefs, R"({"tutorial":1,"percVal":1e999})", aside});
  cases.push_back(
      {"PrefsHugeNumbers", kPrefs, R"({"tutorial":1,"MUSIC":99999999999,"bwY":-1e300})", ignored});
  return cases;
}

class BadFileTest : public ::testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    SaveStartingGame(dir.path(), 10, 3);
    const BadFile& c = GetParam();
    const fs::path target = dir.path() / c.file;
    if (c.hugeFile) {
      std::ofstream{target};
      fs::resize_file(target, 100 << 20);
    } else {
      std::ofstream(target, std::ios::binary) << c.content;
    }
  }
  engine::TempDir dir;
};

// The game starts, plays and saves as usual; the bad file costs one log line that names it
// (two for a file too large to read: why it was not read, and where it was put), and one more
// for a record restored from its backup.
TEST_P(BadFileTest, TheGameGoesOnAndTheNextStartIsClean) {
  const BadFile& c = GetParam();
  const fs::path target = dir.path() / c.file;
  const fs::path aside = dir.path() / (std::string(c.file) + ".damaged");
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.reachMap());
    run.enterZoo(0);
    run.run(2);
    EXPECT_EQ(run.scene(), "Game");
    const auto lines = run.linesSince(0);
    // A damaged record gives way to its backup of the starting game's first save.
    const bool restored = c.outcome == Outcome::KeptAside && std::string(c.file) != kPrefs;
    ASSERT_EQ(lines.size(), (c.hugeFile ? 2u : 1u) + (restored ? 1u : 0u))
        << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(target.string()), std::string::npos) << lines[0];
    if (restored) {
      EXPECT_NE(lines.back().find("restored " + target.string()), std::string::npos);
    }
    EXPECT_TRUE(std::isfinite(Defines::_nbTotalCoins.GetBaseVal()));
    run.h.engine.quit();
    run.run(0.1);
  }
  if (c.outcome == Outcome::KeptAside) {
    ASSERT_TRUE(fs::exists(aside));
    if (c.hugeFile) {
      EXPECT_EQ(fs::file_size(aside), 100u << 20);
    } else {
      EXPECT_EQ(ReadFile(aside), c.content) << "kept untouched";
    }
  } else {
    EXPECT_FALSE(fs::exists(aside));
  }
  GameRun next(dir.path());
  ASSERT_TRUE(next.reachMap());
  // A file whose values were ignored stays and costs its line again.
  EXPECT_EQ(next.linesSince(0).size(), c.outcome == Outcome::KeptAside ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EachFile, BadFileTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
