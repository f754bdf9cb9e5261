/*
 * Puts the game under conditions it does not control: unusable texts, a wall clock that jumps,
 * extreme frame lengths, a read-only data folder and a folder path with unusual letters. Most
 * tests save a starting game, run it headless through GameRun, then check that money stays finite
 * and not negative and that the penguin habitat can still be bought. The clock and frame tests
 * share ZooRunTest, which hands them a zoo already entered and one level bought. The last test
 * starts the real program instead and decodes the files it leaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/defines_state.h"
#include "core/record_codec.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "reliability/program.h"
#include "windows/bonus_wheel.h"

namespace {

namespace fs = std::filesystem;
constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kYear = 365 * kDay;

// Checks the coins and the income per minute, since a bad income would spoil the coins only later.
// The finite check is what catches NaN and infinity; the second one catches debts.
void ExpectSaneMoney() {
  for (const Numbers* n : {&Defines::_nbTotalCoins, &Defines::nbGainPerMinute}) {
    EXPECT_TRUE(std::isfinite(n->GetBaseVal())) << n->GetNbAsString();
    EXPECT_GE(n->GetBaseVal(), 0) << n->GetNbAsString();
  }
}

struct TextResource {
  const char* name;
  const char* content;  // null: no resource at all
  int depth = 0;        // nesting added inside the document
};

void PrintTo(const TextResource& c, std::ostream* out) {
  *out << c.name;
}

class TextResourceTest : public ::testing::TestWithParam<TextResource> {};

// Without usable texts the game still starts, plays and saves; the texts show empty.
TEST_P(TextResourceTest, TheGameGoesOnWithoutItsTexts) {
  const TextResource& c = GetParam();
  engine::TempDir data, assets;
  if (c.content) {
    std::string xml = c.content;
    // The 9 is the length of "<strings>", so the nesting goes right behind that tag, which the
    // content must contain. Blanks are inserted first and then replaced by the nested tags: depth
    // 10000 puts in 30,000 blanks, which become 70,000 characters of "<a>" and "</a>". Depth 0
    // leaves the content as it is.
    xml.insert(xml.find("<strings>") + 9, std::string(c.depth * 3, ' '));
    std::string open, close;
    for (int i = 0; i < c.depth; ++i) open += "<a>", close += "</a>";
    xml.replace(xml.find("<strings>") + 9, c.depth * 3, open + close);
    fs::create_directories(assets.path() / "localized_texts");
    std::ofstream(assets.path() / "localized_texts/text.xml") << xml;
  }
  SaveStartingGame(data.path(), 10, 3);
  // Only this run uses the temporary asset folder; the starting game above was saved with the
  // regular assets.
  GameRun run(data.path(), {}, assets.path());
  ASSERT_TRUE(run.reachMap());
  run.enterZoo(0);
  run.buy(GameRun::kPenguin);
  EXPECT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 2);
  ExpectSaneMoney();
  EXPECT_FALSE(run.linesSince(0).empty()) << "the missing texts are logged";
}

INSTANTIATE_TEST_SUITE_P(
    Unusable, TextResourceTest,
    ::testing::Values(TextResource{"Missing", nullptr},
                      TextResource{"Malformed", "<stringresources><strings><string id="},
                      TextResource{"TenThousandLevelsDeep",
                                   "<stringresources><strings></strings></stringresources>",
                                   10000}),
    [](const auto& info) { return std::string(info.param.name); });

// A zoo with its penguin habitat earning, entered the way the map does.
class ZooRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStartingGame(dir.path(), 10, 3);
    // Built only now, hence the optional: the run must read the files just saved, and its
    // constructor resets the statics that the saving run used. Being declared after dir, it is
    // also destroyed before its folder is removed.
    run.emplace(dir.path());
    ASSERT_TRUE(run->reachMap());
    run->enterZoo(0);
    run->buy(GameRun::kPenguin);
  }
  // Moves the clock while the game is out of focus and no frame runs, so the game meets the whole
  // jump at once when focus returns. The six seconds after it leave time for what the return sets
  // off.
  void leaveAndReturn(int64_t awaySeconds) {
    run->h.engine.setFocus(false);
    run->run(0.1);
    run->h.clock.advance(awaySeconds);
    run->h.engine.setFocus(true);
    run->run(6);
  }
  engine::TempDir dir;
  std::optional<GameRun> run;
};

struct ClockJump {
  const char* name;
  int64_t seconds;
};

void PrintTo(const ClockJump& c, std::ostream* out) {
  *out << c.name;
}

class ClockJumpTest : public ZooRunTest, public ::testing::WithParamInterface<ClockJump> {};

TEST_P(ClockJumpTest, TheWelcomeBackOffersNoNegativeOrEndlessEarnings) {
  const Numbers before = Defines::_nbTotalCoins;
  leaveAndReturn(GetParam().seconds);
  // Three ordinary absences of a minute follow the jump. After BackADay the clock is then still
  // far behind the time of the first departure, so stamps taken before the jump lie in the future.
  for (int i = 0; i < 3; ++i) leaveAndReturn(60);
  ExpectSaneMoney();
  EXPECT_TRUE(Defines::_nbTotalCoins.IsGreater(before)) << "earnings never go backwards";
}

TEST_P(ClockJumpTest, AWheelBonusStaysWithinItsFactorAndEndsOnceItsTimeIsOver) {
  BonusWheel& wheel = *run->h.engine.find("Canvas/BonusWheel")->get<BonusWheel>();
  // What a spin that won the double factor leaves.
  wheel.SetTime(300);
  Defines::fWheelBonusMultiplicator = 2;
  wheel.InitButton();
  run->run(1);
  run->h.clock.advance(GetParam().seconds);
  run->run(2);
  // Either value is accepted here: a year forward is far past the bonus time, while a day back
  // leaves the bonus time still to run.
  EXPECT_GE(Defines::fWheelBonusMultiplicator, 1);
  EXPECT_LE(Defines::fWheelBonusMultiplicator, 2);
  ExpectSaneMoney();
  // Undoes a backward jump and goes one second past the 300 set above: after -86400 the clock
  // advances 86701, ending 301 seconds after the spin. A forward year has already passed the 300,
  // so it needs no further advance.
  run->h.clock.advance(GetParam().seconds < 0 ? -GetParam().seconds + 301 : 0);
  run->run(2);
  EXPECT_EQ(Defines::fWheelBonusMultiplicator, 1) << "the bonus is over";
}

INSTANTIATE_TEST_SUITE_P(WallClock, ClockJumpTest,
                         ::testing::Values(ClockJump{"BackADay", -kDay},
                                           ClockJump{"ForwardAYear", kYear}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrameLength {
  const char* name;
  float seconds;
  int frames;
};

void PrintTo(const FrameLength& c, std::ostream* out) {
  *out << c.name;
}

class FrameLengthTest : public ZooRunTest, public ::testing::WithParamInterface<FrameLength> {};

TEST_P(FrameLengthTest, KeepsTheMoneySaneAndTheGamePlayable) {
  for (int i = 0; i < GetParam().frames; ++i) run->h.engine.frame(GetParam().seconds);
  run->run(1);
  ExpectSaneMoney();
  run->buy(GameRun::kPenguin);
  // Level 1 from the starting game, one level bought in SetUp and one bought here make 3.
  EXPECT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 3) << "still buys";
}

INSTANTIATE_TEST_SUITE_P(Extreme, FrameLengthTest,
                         ::testing::Values(FrameLength{"ZeroSeconds", 0, 600},
                                           FrameLength{"AMillionSeconds", 1e6f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Root writes into read-only folders, so the folder's refusal is simulated by the file layer.
TEST(ReadOnlyDataDirTest, TheGamePlaysOnAndTheFilesStayAsTheyWere) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 3);
  const std::string game = ReadFile(dir.path() / "save.gd");
  const std::string levels = ReadFile(dir.path() / "save2.gd");
  const std::string prefs = ReadFile(dir.path() / "prefs.json");
  {
    GameRun run(dir.path(),
                [](engine::Files& f) { f.injectFault(engine::FileFault::ReadOnly, 1); });
    ASSERT_TRUE(run.reachMap());
    run.enterZoo(0);
    run.buy(GameRun::kPenguin);
    EXPECT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 2);
    run.h.engine.setPaused(true);
    run.h.engine.quit();
    run.run(0.1);
    // The game, the levels, the statistics of all seasons and of this one.
    EXPECT_LE(run.linesSince(0).size(), 4u) << "a line for each file, once";
  }
  // The purchase counted in memory, yet each file must still match byte for byte what was read
  // before the run.
  EXPECT_EQ(ReadFile(dir.path() / "save.gd"), game);
  EXPECT_EQ(ReadFile(dir.path() / "save2.gd"), levels);
  EXPECT_EQ(ReadFile(dir.path() / "prefs.json"), prefs);
}

// The real program keeps its files in a folder whose path has spaces and non-ASCII letters.
TEST(DataDirPathTest, SpacesAndNonAsciiLettersWork) {
  engine::TempDir root;
  // The escapes are the UTF-8 bytes of the letters, so the name does not depend on the encoding of
  // the source. The folder is not created in this test.
  const fs::path dir = root.path() / "Mein Zoo \xc3\xbc\xc3\xb1 \xe5\x8b\x95\xe7\x89\xa9";
  const fs::path script = root.path() / "play.txt";
  // Focus is lost while the zoo is open, so that leaving it stamps the time checked at the end.
  std::ofstream(script) << "wait 5\nscene Game\nwait 1\nfocus lost\nquit\n";
  ASSERT_EQ(Program(script, dir).wait(), 0);
  GameData game{};
  LevelData levels{};
  EXPECT_EQ(core::decodeRecord(ReadFile(dir / "save.gd"), game), "");
  EXPECT_EQ(core::decodeRecord(ReadFile(dir / "save2.gd"), levels), "");
  EXPECT_NE(levels.iTimeSave[0][0], 0) << "the zoo's offline stamp was saved";
}

}  // namespace
