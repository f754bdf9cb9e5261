/*
 * Drives the load and save functions of Defines against real files in a temporary directory. Most
 * tests set values in the static records, save, clear the memory with Restart, load again and
 * compare both the records and the files. The names run crosswise: SaveData and LoadData handle
 * the game record in kGameDataFile, while SaveGameData and LoadGameData handle the level record in
 * kLevelDataFile. A file with ".damaged" added to its name marks a record that was refused on
 * load, so several tests check that none appeared.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/saves_fixture.h"

namespace {

using core::kGameDataFile;
using core::kLevelDataFile;

TEST_F(SavesTest, FirstRunCreatesBothFilesFromTheNewRecords) {
  StartMap();
  ASSERT_TRUE(Exists(kGameDataFile));
  ASSERT_TRUE(Exists(kLevelDataFile));
  EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)), GameData{});
  EXPECT_EQ(Decoded<LevelData>(ReadText(kLevelDataFile)), LevelData{});
  // A missing file is normal on a first run, so it must not leave a line in the log.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SavesTest, RecordsSurviveARestart) {
  GameData& d = Defines::data;
  d.iZooData[1][3] = 2;
  d.iZooData2[1][3] = 24;
  d.iBonusLevels[1][5] = 100;
  d.iUnlockedZoo = {2, 1, 0, 0, 0, 0};
  d.iBusFrequency[1] = 10;
  d.iStandActive[1][4] = 1;
  d.iPeoplePerZoo[1] = 75;
  d.fMoneyPerZoo[1] = {123.456f, 12};
  d.fIncomePerZoo[1] = {1.1f, 3};
  d.iOfflineTime[7] = -5;
  d.fUpgrades[17] = {313.84f, 0};
  d.fBonusMultiplicator[1][2] = 1.07f;
  d.iTapPercent[1] = 101;
  LevelData& l = Defines::lvlData;
  l.fEarningsPerOutlet[17] = {0.000123f, 6};
  l.iTimeSave[1] = {2024, 2, 29, 23, 59, 59, 0};
  // Copies are needed here because Restart puts the static records back to their first-use values.
  const GameData savedGame = d;
  const LevelData savedLevels = l;
  Defines::SaveData();
  Defines::SaveGameData();

  Restart();
  StartMap();

  EXPECT_EQ(Defines::data, savedGame);
  EXPECT_EQ(Defines::lvlData, savedLevels);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SavesTest, AMissingMemberTakesItsInitialValueAndUnknownOnesAreIgnored) {
  auto j = nlohmann::json::parse(TextWith<GameData>("/iZooData/0/5", 3));
  j.erase("iPeoplePerZoo");
  j["aMemberOfALaterVersion"] = {1, 2, 3};
  WriteText(kGameDataFile, j.dump());
  // Neither the file's value nor the initial one: if the load left absent members alone, 50 would
  // stay, while the expected 25 shows that they start from a new record.
  Defines::data.iPeoplePerZoo[0] = 50;

  Defines::LoadData();

  EXPECT_EQ(Defines::data.iZooData[0][5], 3);
  EXPECT_EQ(Defines::data.iPeoplePerZoo[0], 25);
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
}

TEST_F(SavesTest, LoadingReplacesUnsavedChanges) {
  Defines::_nbTotalCoins.SetValue(7, 6, 2);
  Defines::SaveTotalCoins();
  // StartMap loads before it saves. With the order turned round, this 9e9 would be written over
  // the saved 7e6 and then read back.
  Defines::data.fMoneyPerZoo[0] = {9, 9};  // changed, never saved
  StartMap();
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0], (AmountPair{7, 6}));
}

TEST_F(SavesTest, VersionOneFilesStillLoad) {
  const std::filesystem::path fixtures =
      std::filesystem::path(ZOO_SOURCE_DIR) / "tests/core/fixtures";
  // The fixtures are copied in under the names of the live saves, so the saving that StartMap does
  // after its load changes the copies and not the fixtures.
  std::filesystem::copy_file(fixtures / "save_v1.gd", PathOf(kGameDataFile));
  std::filesystem::copy_file(fixtures / "save2_v1.gd", PathOf(kLevelDataFile));

  StartMap();

  const GameData& d = Defines::data;
  EXPECT_EQ(d.iZooData[0][5], 2);
  EXPECT_EQ(d.iZooData2[0][5], 12);
  EXPECT_EQ(d.iBonusLevels[0][0], 3);
  EXPECT_EQ(d.iUnlockedZoo, (std::array<int, 6>{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(d.iBusFrequency[0], 18);
  EXPECT_EQ(d.iStandActive[0][0], 1);
  EXPECT_EQ(d.iPeoplePerZoo[0], 50);
  EXPECT_EQ(d.fMoneyPerZoo[0], (AmountPair{12.5f, 3}));
  EXPECT_EQ(d.fIncomePerZoo[0], (AmountPair{1.5f, 3}));
  EXPECT_EQ(d.fUpgrades[5], (AmountPair{313.84f, 0}));
  EXPECT_EQ(d.iTapPercent[0], 3);
  EXPECT_EQ(Defines::lvlData.fEarningsPerOutlet[5], (AmountPair{118.8f, 0}));
  EXPECT_EQ(Defines::lvlData.iTimeSave[0], (std::array<int, 7>{2026, 3, 14, 15, 9, 26, 0}));
  EXPECT_TRUE(log.lines().empty());
}

// A later version that renames a member reads the older records through its step.
TEST_F(SavesTest, AnOlderRecordReadsThroughTheStepsOfLaterVersions) {
  // The step is marked 2, so it runs for a record of version 1 and renames iLevels before the
  // members are read. In a record already at version 2 the old name is just an unknown member and
  // is ignored, which leaves the level at 0.
  const core::RecordMigration steps[] = {
      {2, [](nlohmann::json& j) { core::RenameMember(j, "iLevels", "iZooData2"); }},
  };
  const core::RecordVersions later{2, steps};
  GameData read{};
  EXPECT_EQ(core::decodeRecord(R"({"version":1,"iLevels":[[0,0,0,0,0,9]]})", read, later), "");
  EXPECT_EQ(read.iZooData2[0][5], 9);
  EXPECT_EQ(read.iZooData2[0][6], 0) << "grown with its initial values";
  read = {};
  EXPECT_EQ(core::decodeRecord(R"({"version":2,"iLevels":[[0,0,0,0,0,9]]})", read, later), "");
  EXPECT_EQ(read.iZooData2[0][5], 0) << "a record of the version itself takes no step";
}

// A record made by a newer version of the game is neither read nor written over, and no other
// record is saved beside it.
TEST_F(SavesTest, ARecordOfANewerVersionIsNeverWrittenOver) {
  const std::string newer = TextWith<GameData>("/version", core::kRecordVersion + 1);
  WriteText(kGameDataFile, newer);
  Defines::data.iZooData2[0][5] = 4;

  StartMap();
  // Taken after the start so that only the saves below are judged. ReadText gives an empty string
  // for a file that does not exist, so the comparison also holds if no level file was written.
  const std::string levels = ReadText(kLevelDataFile);
  Defines::lvlData.fEarningsPerOutlet[5] = {33, 0};
  Defines::SaveGameData();
  Defines::SaveTotalCoins();

  EXPECT_EQ(ReadText(kGameDataFile), newer);
  EXPECT_EQ(ReadText(kLevelDataFile), levels);
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
  EXPECT_TRUE(log.contains("made by a newer version (2)"));
}

TEST_F(SavesTest, NonFiniteAmountsAreSavedAsZeroAndTheFileStaysUsable) {
  // JSON has no way to write NaN or infinity. Only the mantissa is replaced by 0 and the exponent
  // stays, so {NaN, 3} comes back as {0, 3}; each replaced number counts, which makes two here.
  Defines::data.fMoneyPerZoo[2] = {std::nanf(""), 3};
  Defines::data.fUpgrades[30] = {INFINITY, 0};
  Defines::SaveData();
  EXPECT_TRUE(log.contains("2 numbers were not finite"));

  Restart();
  Defines::LoadData();
  EXPECT_EQ(Defines::data.fMoneyPerZoo[2], (AmountPair{0, 3}));
  EXPECT_EQ(Defines::data.fUpgrades[30], (AmountPair{0, 0}));
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
}

// 0.5K less 611 is -111: money whose mantissa fell below 1 passes the affordability test of any
// price of a lower exponent. The game reached that state itself, so its file loads it back.
TEST_F(SavesTest, MoneyBelowZeroIsSavedAndLoadsBack) {
  Defines::_nbTotalCoins.SetValue(0.5f, 3, 2);
  Defines::_nbTotalCoins.Sub(Numbers(611, 0, 2));
  ASSERT_LT(Defines::_nbTotalCoins.GetBaseVal(), 0);
  // Taken from the running total instead of written out, since Sub decides which mantissa and
  // exponent stand for -111.
  const AmountPair below = Defines::ToPair(Defines::_nbTotalCoins);
  Defines::SaveTotalCoins();
  Restart();
  StartMap();
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0], below);
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
}

TEST_F(SavesTest, ARecordItsLoadWouldRefuseIsNotSavedUntilItIsSoundAgain) {
  // Counts the refusals logged so far. The log is not cleared between saves, so the number runs on
  // through the whole test.
  const auto refusals = [this] {
    const std::string refusal = "not saving " + Shown("/save.gd") + " for now: iZooData2";
    return std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
      return line.find(refusal) != std::string::npos;
    });
  };
  Defines::data.iZooData2[0][5] = 20;
  Defines::SaveData();
  // One above the top level. Both saves that follow are refused but only the first is logged, and
  // the file keeps the last sound record, where this level is still 0.
  Defines::data.iZooData2[0][6] = Defines::MAX_LEVEL + 1;
  Defines::SaveData();
  Defines::SaveData();
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)).iZooData2[0][6], 0);

  Defines::data.iZooData2[0][6] = 30;
  Defines::SaveData();
  EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)).iZooData2[0][6], 30);
  Defines::data.iZooData2[0][6] = -1;
  Defines::SaveData();
  EXPECT_EQ(refusals(), 2) << "a new refusal after a save went through";
  // The refused -1 was only in memory and goes with the restart; the file still has the 30 of the
  // last save that went through.
  Restart();
  StartMap();
  EXPECT_EQ(Defines::data.iZooData2[0][5], 20);
  EXPECT_EQ(Defines::data.iZooData2[0][6], 30);
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
}

TEST_F(SavesTest, WithoutStorageSavesDoNothingAndLoadsKeepTheRecords) {
  // The file says 9 and the memory 4, so a load that still reached the file would show.
  WriteText(kGameDataFile, TextWith<GameData>("/iZooData2/0/0", 9));
  Defines::UseStorage(nullptr, nullptr, nullptr);
  Defines::data.iZooData2[0][0] = 4;

  Defines::LoadData();
  Defines::SaveGameData();
  Defines::SaveGlobals();

  EXPECT_EQ(Defines::data.iZooData2[0][0], 4);
  EXPECT_FALSE(Exists(kLevelDataFile));
  EXPECT_FALSE(prefs->hasKey("MUSIC"));
}

// Files that count the writes reaching them.
class CountedFiles : public engine::Files {
 public:
  using Files::Files;
  // Counts before passing the call on, so an attempt that fails is counted as well.
  bool write(const std::string& name, const std::string& content,
             AtLink atLink = AtLink::Replace) override {
    ++writes;
    return Files::write(name, content, atLink);
  }
  int writes = 0;
};

TEST_F(SavesTest, AnUnchangedRecordIsNotRewrittenUnlessTheSaveIsDurableOrTheLastWriteFailed) {
  // Defines keeps pointing to this local object until TearDown unbinds it. The preferences still
  // write through the fixture's own files, so their writes are not counted.
  CountedFiles counted(dir.path(), log);
  Bind(counted);
  Defines::SaveData();
  Defines::SaveData();
  EXPECT_EQ(counted.writes, 1) << "unchanged";
  Defines::data.iZooData2[0][5] = 3;
  Defines::SaveData();
  EXPECT_EQ(counted.writes, 2) << "changed";
  {
    // Inside this block a save must reach the disk even though the record is the same as the one
    // last written.
    engine::DurableWrites durable(counted);
    Defines::SaveData();
  }
  EXPECT_EQ(counted.writes, 3) << "flushed";
  // A load makes the next save write again, even with nothing changed since.
  Defines::LoadData();
  Defines::SaveData();
  EXPECT_EQ(counted.writes, 4) << "after a load";

  Defines::data.iZooData2[0][5] = 4;
  // Only one rename fails. The first save is write 5 and fails, so the second may not skip the
  // record as unchanged: it is write 6 and brings the level 4 into the file.
  counted.injectFault(engine::FileFault::RenameFails, 1);
  Defines::SaveData();
  Defines::SaveData();
  EXPECT_EQ(counted.writes, 6) << "retried after the failure";
  EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)).iZooData2[0][5], 4);
}

// Inside a frame the saves wait for its end; a load of any record, and the check of the files
// (the save code's import), first write what waits. Otherwise a load would bring back the file's
// older record over the one just saved, and the check would find files that do not hold it.
TEST_F(SavesTest, WhatWaitsToBeSavedIsWrittenBeforeAnyLoadAndBeforeTheFilesAreChecked) {
  StartMap();
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"load of the game record", [] { Defines::LoadData(); }},
      {"load of the level record", [] { Defines::LoadGameData(); }},
      {"load of the statistics", [] { Defines::LoadStatistics(); }},
      {"check of the files", [] { EXPECT_TRUE(Defines::FilesHoldTheRecords()); }},
  };
  int level = 1;
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    // Made anew in each round, so every step starts with its own held saves and the hold ends
    // before the next round.
    const engine::WriteHold hold(files.saving());
    // The level runs 2, 3, 4, 5 over the four steps. The file still has the value of the round
    // before, or 0 in the first, so it cannot match by chance while the save is held.
    Defines::data.iZooData2[0][5] = ++level;
    Defines::lvlData.fEarningsPerOutlet[5] = {static_cast<float>(level), 3};
    Defines::SaveData();
    Defines::SaveGameData();
    Defines::SaveStatistics();
    EXPECT_NE(Decoded<GameData>(ReadText(kGameDataFile)).iZooData2[0][5], level) << "held";
    step();
    // The load must bring back the new level. The two checks after it show that both files were
    // written, whichever record the step itself loads.
    EXPECT_EQ(Defines::data.iZooData2[0][5], level);
    EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)).iZooData2[0][5], level);
    EXPECT_EQ(Decoded<LevelData>(ReadText(kLevelDataFile)).fEarningsPerOutlet[5][0], level);
  }
}

}  // namespace
