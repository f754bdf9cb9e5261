/*
 * Puts save files that must be refused, or a disk that fails, in front of the loader and saver,
 * then compares what is left on disk, in memory and in the log. The table test writes a bad text
 * under a save name, runs StartMap, and expects the same bytes under a .damaged name and the
 * earlier record still in force. The later tests bind another file layer, inject a fault or alter
 * the folder, and check that the previous file survives. Records live in the static members of
 * Defines, so expected copies are taken before StartMap or Restart can touch them.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/saves_fixture.h"
#include "engine/utf8_path.h"
#include "portable.h"

namespace {

using core::kGameDataFile;
using core::kLevelDataFile;
using nlohmann::json;

struct DamagedCase {
  const char* what;
  const char* file;
  // Owned, because most texts are built at run time, while what and file point at constants that
  // outlive the table.
  std::string text;
};

std::vector<DamagedCase> DamagedCases() {
  // The pointer is a JSON pointer into the record: /iZooData/2/1 is entry 1 of zoo 2. One wrong
  // value in an otherwise usable record shows that this value alone gets the file refused.
  const auto game = [](const char* pointer, const json& value) {
    return SavesTest::TextWith<GameData>(pointer, value);
  };
  const auto levels = [](const char* pointer, const json& value) {
    return SavesTest::TextWith<LevelData>(pointer, value);
  };
  // Range cases sit one step outside what loads: bus intervals 9 and 21 around 10 to 20, visitors
  // 24 and 76 around 25 to 75, level 251 above 250. Values such as 1e39 and 1e300 are finite as
  // doubles but exceed the largest float, about 3.4e38, so they would turn infinite in the record.
  // 1LL << 40 likewise does not fit a 32-bit int.
  return {
      {"not JSON", kGameDataFile, "\x01\x02 garbage {"},
      {"empty", kGameDataFile, ""},
      {"cut short", kGameDataFile, game("/iZooData/0/0", 0).substr(0, 200)},
      {"not an object", kGameDataFile, "[1, 2, 3]"},
      {"no version", kGameDataFile, R"({"iZooData2": []})"},
      {"version 0", kGameDataFile, game("/version", 0)},
      {"version as text", kGameDataFile, game("/version", "1")},
      {"row longer than today's", kGameDataFile,
       game("/iZooData/0", json(std::vector<int>(15, 0)))},
      {"amount pair cut short", kGameDataFile, game("/fMoneyPerZoo/0", json::array({5}))},
      {"member of the wrong type", kGameDataFile, game("/iUnlockedZoo", "all")},
      {"level not an integer", kGameDataFile, game("/iZooData2/0/5", 1.5)},
      {"level above 250", kGameDataFile, game("/iZooData2/0/5", 251)},
      {"level below 0", kGameDataFile, game("/iZooData2/0/5", -1)},
      {"stage above 5", kGameDataFile, game("/iZooData/2/1", 6)},
      {"zoo state 3", kGameDataFile, game("/iUnlockedZoo/1", 3)},
      {"bus interval 9", kGameDataFile, game("/iBusFrequency/0", 9)},
      {"bus interval 21", kGameDataFile, game("/iBusFrequency/0", 21)},
      {"visitors 24", kGameDataFile, game("/iPeoplePerZoo/3", 24)},
      {"visitors 76", kGameDataFile, game("/iPeoplePerZoo/3", 76)},
      {"research below 0", kGameDataFile, game("/iBonusLevels/0/0", -1)},
      {"research above its maximum", kGameDataFile, game("/iBonusLevels/0/14", 6)},
      {"stand flag 2", kGameDataFile, game("/iStandActive/0/0", 2)},
      {"tap percent 0", kGameDataFile, game("/iTapPercent/0", 0)},
      {"tap percent absurd", kGameDataFile, game("/iTapPercent/0", 5000)},
      {"integer beyond int", kGameDataFile, game("/iOfflineTime/0", 1LL << 40)},
      {"infinite money", kGameDataFile, game("/fMoneyPerZoo/0/0", 1e300)},
      {"exponent not whole", kGameDataFile, game("/fMoneyPerZoo/0/1", 3.5)},
      {"exponent absurd", kGameDataFile, game("/fUpgrades/3/1", 1e9)},
      // The first sum makes the mantissa 3e35 at exponent 1003, which no save would write.
      {"money past the limit once normalised", kGameDataFile,
       game("/fMoneyPerZoo/0", {3e38, 1000})},
      {"price past the limit once normalised", kGameDataFile, game("/fUpgrades/3", {2e6, 996})},
      {"money as text", kGameDataFile, game("/fMoneyPerZoo/0/0", "500")},
      {"negative price", kGameDataFile, game("/fUpgrades/5/0", -1)},
      {"multiplier infinite", kGameDataFile, game("/fBonusMultiplicator/0/0", -1e300)},
      {"deeply nested", kGameDataFile, std::string(100000, '[') + std::string(100000, ']')},
      {"over a megabyte", kGameDataFile, game("/iZooData/0/0", 0) + std::string(1100000, ' ')},
      {"time stamp month 13", kLevelDataFile, levels("/iTimeSave/0", {2026, 13, 1, 0, 0, 0, 0})},
      {"time stamp 30 February", kLevelDataFile, levels("/iTimeSave/2", {2026, 2, 30, 0, 0, 0, 0})},
      {"time stamp as text", kLevelDataFile, levels("/iTimeSave/0/0", "2026")},
      {"time stamp not whole", kLevelDataFile, levels("/iTimeSave/0/3", 12.5)},
      {"time stamp too short", kLevelDataFile, levels("/iTimeSave/0", {2026, 1, 1})},
      {"earning infinite", kLevelDataFile, levels("/fEarningsPerOutlet/9/0", 1e39)},
      {"earning negative", kLevelDataFile, levels("/fEarningsPerOutlet/9/0", -3)},
  };
}

// A file that exists but cannot be used is kept aside untouched, one line says so, and the
// record in memory (here: the last good one) stays in force.
TEST_F(SavesTest, DamagedFilesAreKeptAsideAndTheRecordInMemoryStays) {
  for (const auto& c : DamagedCases()) {
    SCOPED_TRACE(c.what);
    Restart();
    // The expected log line is the same for cases on the same file, so a line left from the
    // previous case would satisfy the check below.
    log.clear();
    // A .damaged file from the previous case would push this one to .damaged-2, and the comparison
    // below would then read the wrong text.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    // Level 7 and the time stamp differ from a new game's values, so a loader that fell back to
    // defaults would be noticed.
    Defines::data.iZooData2[0][5] = 7;
    Defines::lvlData.iTimeSave[0] = {2026, 1, 2, 3, 4, 5, 0};
    const GameData lastGame = Defines::data;
    const LevelData lastLevels = Defines::lvlData;
    WriteText(c.file, c.text);

    StartMap();

    const std::string aside = std::string(c.file) + ".damaged";
    ASSERT_TRUE(Exists(aside));
    EXPECT_EQ(ReadText(aside), c.text);
    EXPECT_TRUE(log.contains("kept " + Shown(c.file) + " aside as " + Shown(aside)))
        << log.lines().back();
    // Both records are compared although one file was damaged: a refused file must not disturb the
    // other record either.
    EXPECT_EQ(Defines::data, lastGame);
    EXPECT_EQ(Defines::lvlData, lastLevels);
    // The start-up save wrote the record in force under the name.
    EXPECT_EQ(Decoded<GameData>(ReadText(kGameDataFile)), lastGame);
    // Neither good file existed before StartMap, so both texts read here come from the save it
    // makes.
    EXPECT_EQ(Decoded<LevelData>(ReadText(kLevelDataFile)), lastLevels);
  }
}

// Counterpart of the table above: values at the edge of the accepted ranges must survive a save
// and a load, or a player who has finished everything would lose the record.
TEST_F(SavesTest, TheHighestValuesTheGameReachesLoad) {
  GameData& d = Defines::data;
  d.iZooData[5].fill(5);
  d.iZooData2[5].fill(250);
  d.iBonusLevels[5] = {50, 50, 50, 50, 50, 100, 20, 50, 50, 50, 50, 10, 10, 12, 5};
  d.iUnlockedZoo.fill(2);
  // The interval shrinks with progress from its default of 20, so its extreme is the low end, 10.
  d.iBusFrequency.fill(10);
  d.iStandActive[5].fill(1);
  d.iPeoplePerZoo.fill(75);
  d.iTapPercent.fill(101);
  d.fMoneyPerZoo[5] = {999.99f, 18};
  Defines::lvlData.iTimeSave[5] = {9999, 12, 31, 23, 59, 59, 0};
  const GameData saved = d;
  Defines::SaveData();
  Defines::SaveGameData();

  Restart();
  StartMap();

  EXPECT_EQ(Defines::data, saved);
  // A refused file would have been moved, so the absence of both names shows that the level record
  // with year 9999 was accepted too.
  EXPECT_FALSE(Exists(std::string(kGameDataFile) + ".damaged"));
  EXPECT_FALSE(Exists(std::string(kLevelDataFile) + ".damaged"));
}

// The first free name is taken: .damaged, then -2, then -3. Reusing a name would destroy an older
// copy the player might still want.
TEST_F(SavesTest, AnEarlierDamagedCopyIsNeverReplaced) {
  WriteText("/save.gd.damaged", "first");
  WriteText("/save.gd.damaged-2", "second");
  WriteText(kGameDataFile, "third");

  Defines::LoadData();

  EXPECT_EQ(ReadText("/save.gd.damaged"), "first");
  EXPECT_EQ(ReadText("/save.gd.damaged-2"), "second");
  EXPECT_EQ(ReadText("/save.gd.damaged-3"), "third");
  // LoadData does not save, so the name stays vacant here, unlike after StartMap.
  EXPECT_FALSE(Exists(kGameDataFile));
}

// Files whose damaged files cannot be moved anywhere.
class StuckFiles : public engine::Files {
 public:
  using Files::Files;
  // Reports that the move failed and leaves the file where it was.
  bool keepAside(const std::string&, const std::string&) override { return false; }
};

TEST_F(SavesTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
  // Shares the folder and the log with the fixture, so ReadText and log see what this file layer
  // does.
  StuckFiles stuck(dir.path(), log);
  Bind(stuck);
  WriteText(kGameDataFile, "{ damaged");

  StartMap();
  // A second save attempt after the one in StartMap: the block must last, since the damaged text
  // has no other copy.
  Defines::SaveTotalCoins();

  EXPECT_EQ(ReadText(kGameDataFile), "{ damaged");
  EXPECT_TRUE(log.contains("not saving /save.gd"));
  EXPECT_TRUE(Exists(kLevelDataFile)) << "the other file is saved as usual";
}

// A game record that is there but cannot be read (a link to a drive that is not mounted)
// leaves a new game in memory: neither file is written over with it, and the link stays.
TEST_F(SavesTest, AnUnreadableGameRecordKeepsBothFilesAsTheyWere) {
  // The reason is a C string whose first character is zero when links work, so the test is skipped
  // only for a non-empty reason.
  if (*portable::LinksMissingBecause()) GTEST_SKIP() << portable::LinksMissingBecause();
  Defines::lvlData.iTimeSave[0] = {2026, 1, 2, 3, 4, 5, 0};
  Defines::lvlData.fEarningsPerOutlet[5] = {412, 0};
  Defines::SaveGameData();
  const std::string levels = ReadText(kLevelDataFile);
  // The link's target does not exist, so the name is taken but reading through it fails.
  std::filesystem::create_symlink("/nowhere/save.gd", PathOf(kGameDataFile));
  Restart();

  StartMap();
  Defines::lvlData.fEarningsPerOutlet[5] = {33, 0};  // the new game's first habitat
  Defines::SaveGameData();
  Defines::SaveTotalCoins();

  EXPECT_EQ(std::filesystem::read_symlink(PathOf(kGameDataFile)), "/nowhere/save.gd");
  EXPECT_EQ(ReadText(kLevelDataFile), levels);
  EXPECT_TRUE(log.contains("not saving /save2.gd in this run either: /save.gd could not be read"));
}

TEST_F(SavesTest, AFailedWriteKeepsThePreviousFile) {
  Defines::data.iZooData2[0][5] = 3;
  Defines::SaveData();
  const std::string before = ReadText(kGameDataFile);
  files.injectFault(engine::FileFault::WriteFails, 1);

  // Level 4 instead of 3 makes the new text differ from the old, so a write that got through would
  // show.
  Defines::data.iZooData2[0][5] = 4;
  Defines::SaveData();

  EXPECT_EQ(ReadText(kGameDataFile), before);
  EXPECT_TRUE(log.contains("cannot save " + Shown("/save.gd") + ": "));
  // The failed save does not roll memory back; the change is still there to be saved later.
  EXPECT_EQ(Defines::data.iZooData2[0][5], 4);
}

TEST_F(SavesTest, ADataDirectoryThatIsAFileOnlyCostsLogLines) {
  // A regular file stands where the folder should be, so no path below it can be opened or
  // created.
  const auto notAFolder = dir.path() / "data";
  std::ofstream(notAFolder) << "x";
  engine::Files broken(notAFolder, log);
  Bind(broken);
  Defines::data.iZooData2[0][5] = 3;
  const GameData inMemory = Defines::data;

  StartMap();
  Defines::SaveTotalCoins();

  EXPECT_EQ(Defines::data, inMemory);
  EXPECT_TRUE(log.contains("cannot save " + engine::Utf8Of(broken.pathOf("/save.gd")) + ": "));
  EXPECT_TRUE(log.contains("cannot save " + engine::Utf8Of(broken.pathOf("/save2.gd")) + ": "));
}

TEST_F(SavesTest, AReadOnlyFolderKeepsThePreviousFile) {
  if (*portable::ModesIgnoredBecause()) GTEST_SKIP() << portable::ModesIgnoredBecause();
  // Saved while the folder is still writable, to have a previous file to compare with.
  Defines::SaveData();
  const std::string before = ReadText(kGameDataFile);
  ::chmod(dir.path().string().c_str(), 0500);

  Defines::data.iZooData2[0][5] = 4;
  // Mode 0500 lets the owner list and enter the folder but not create, rename or remove entries in
  // it.
  Defines::SaveData();
  ::chmod(dir.path().string().c_str(), 0700);

  // The mode is back at 0700 before the checks, so the folder can be cleaned up even if one of
  // them fails.
  EXPECT_EQ(ReadText(kGameDataFile), before);
  EXPECT_TRUE(log.contains("cannot save " + Shown("/save.gd") + ": "));
}

}  // namespace
