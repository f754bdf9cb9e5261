/*
 * Starts the game on record files of other versions, each in a fresh folder. The older ones are
 * loaded in this process through GameRun, so the test can read Defines::data directly, then play
 * on, save and load again. The newer one goes to the real program, judged by its exit status and
 * the files it leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/saved_files_check.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/record_codec.h"
#include "reliability/game_run.h"
#include "reliability/program.h"

namespace {

namespace fs = std::filesystem;
const fs::path kFixtures = fs::path(ZOO_SOURCE_DIR) / "tests/core/fixtures";

struct OlderGame {
  const char* name;
  const char* game;
  const char* level;
};

// Records of a version from before a zoo, or a research item, was added: they load with the new
// elements at their initial values, nothing is set aside, the game plays on and saves them in
// today's shape.
TEST(OlderRecordsTest, RecordsFromBeforeAZooOrAResearchItemWasAddedLoadAndPlayOn) {
  const OlderGame games[] = {
      {"one zoo fewer", "save_v1_five_zoos.gd", "save2_v1_five_zoos.gd"},
      {"one research item fewer", "save_v1_fourteen_items.gd", "save2_v1.gd"},
  };
  for (const OlderGame& older : games) {
    SCOPED_TRACE(older.name);
    engine::TempDir dir;
    SkipTutorial(dir.path());
    fs::copy_file(kFixtures / older.game, dir.path() / "save.gd");
    fs::copy_file(kFixtures / older.level, dir.path() / "save2.gd");
    {
      GameRun run(dir.path());
      ASSERT_TRUE(run.reachMap());
      ExpectNothingKeptAside(dir.path());
      // A reference, so the check after the purchase reads the live level, 13, and not a copy
      // taken at load.
      const GameData& d = Defines::data;
      EXPECT_EQ(d.iZooData2[0][GameRun::kPenguin], 12) << "the old values";
      EXPECT_EQ(d.iBonusLevels[0][0], 3);
      const GameData fresh{};
      if (std::string(older.name) == "one zoo fewer") {
        // The first five values come from the file; the last, 0, is the element it lacks.
        EXPECT_EQ(d.iUnlockedZoo, (std::array<int, 6>{2, 2, 2, 2, 1, 0}));
        EXPECT_EQ(d.iBonusLevels[4][0], 2);
        EXPECT_EQ(d.fMoneyPerZoo[5], fresh.fMoneyPerZoo[5]) << "the new zoo as new";
        EXPECT_EQ(d.iBusFrequency[5], fresh.iBusFrequency[5]);
        EXPECT_EQ(d.iTapPercent[6], fresh.iTapPercent[6]);
        EXPECT_EQ(Defines::lvlData.iTimeSave[5], LevelData{}.iTimeSave[5]);
      } else {
        // Fourteen stored items fill indices 0 to 13, so 13 must keep its old value and 14 is the
        // first one added.
        EXPECT_EQ(d.iBonusLevels[0][13], 3);
        EXPECT_EQ(d.iBonusLevels[0][14], 0) << "the new item at its first level";
        EXPECT_EQ(d.fBonusMultiplicator[0][14], 1.0f);
      }
      run.enterZoo(0);
      run.buy(GameRun::kPenguin);
      EXPECT_EQ(d.iZooData2[0][GameRun::kPenguin], 13) << "plays on";
    }
    // Parsed as plain JSON because decoding fills in absent elements, which would hide an array
    // saved too short.
    const auto saved = nlohmann::json::parse(ReadFile(dir.path() / "save.gd"));
    EXPECT_EQ(saved["iUnlockedZoo"].size(), 6u) << "saved in today's shape";
    EXPECT_EQ(saved["iBonusLevels"][0].size(), 15u);
    GameRun next(dir.path());
    ASSERT_TRUE(next.reachMap());
    EXPECT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 13);
  }
}

// A start refuses to play on a record made by a newer version, and leaves it as it was.
TEST(OlderRecordsTest, AStartRefusesARecordOfANewerVersion) {
  engine::TempDir dir, scratch;
  SkipTutorial(dir.path());
  auto record = nlohmann::json::parse(ReadFile(kFixtures / "save_v1.gd"));
  // One above the current version is the smallest that must be refused.
  record["version"] = core::kRecordVersion + 1;
  const std::string newer = record.dump();
  std::ofstream(dir.path() / "stats.gd") << newer;
  EXPECT_NE(app::NewerSaveMessage(dir.path()).find("made by a newer version"), std::string::npos);
  const fs::path quit = scratch.path() / "quit.txt";
  std::ofstream(quit) << "quit\n";
  // Status 1 is a deliberate exit; a crash or a failed start would give -1.
  EXPECT_EQ(Program(quit, dir.path()).wait(), 1);
  EXPECT_EQ(ReadFile(dir.path() / "stats.gd"), newer);
  EXPECT_FALSE(fs::exists(dir.path() / "save.gd"));
}

}  // namespace
