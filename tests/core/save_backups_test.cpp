#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/save_backups.h"
#include "core/saves_fixture.h"
#include "engine/clock.h"

namespace {

using namespace core;

class BackupsTest : public SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    // Comes after the base SetUp, which resets Defines.
    Defines::UseClock(&clock);
  }
  // A save of the game record on a day that has a level of penguins of its own.
  void SaveOnDay(int day, int level) {
    clock.set({2026, 1, day, 9, 0, 0});
    Defines::data.iZooData2[0][5] = level;
    Defines::SaveData();
  }
  int LevelIn(const std::string& file) { return Decoded<GameData>(ReadText(file)).iZooData2[0][5]; }
  engine::ManualClock clock;
};

TEST_F(BackupsTest, TheLastThreeDaysAreKeptOneSaveADayAndAClockPutBackRotatesNothing) {
  SaveOnDay(1, 1);
  SaveOnDay(1, 2);  // the same day: the backup stays the first save of it
  SaveOnDay(2, 3);
  SaveOnDay(3, 4);
  SaveOnDay(4, 5);
  SaveOnDay(2, 6);  // the clock put back
  const struct { int slot, level; } expected[] = {{1, 5}, {2, 4}, {3, 3}};
  for (const auto& e : expected)
    EXPECT_EQ(LevelIn(SaveBackups::SlotName(kGameDataFile, e.slot)), e.level) << e.slot;
  EXPECT_FALSE(Exists(SaveBackups::SlotName(kGameDataFile, 4)));
}

// Saves over two days: the recent backup follows within ten minutes of play, the daily ones
// keep each day's first save. A damaged record is restored from the newest backup that reads,
// and the player is told how old it was, once.
TEST_F(BackupsTest, ADamagedRecordIsRestoredFromTheNewestGoodBackupAndThePlayerIsToldItsAge) {
  const std::string recent = SaveBackups::RecentName(kGameDataFile);
  const std::string day1 = SaveBackups::SlotName(kGameDataFile, 1);
  const struct {
    const char* name;
    std::vector<std::string> damaged;
    int level;
    int64_t age;
    const char* kept;
  } cases[] = {
      {"the recent one", {}, 10, 19 * 60, "2026-01-02 09:11"},
      {"the day's", {recent}, 8, 30 * 60, "2026-01-02 09:00"},
      {"the day before's", {recent, day1}, 7, 24 * 3600 + 30 * 60, "2026-01-01 09:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const struct {
      int day, minute, level;
    } saves[] = {{1, 0, 7}, {2, 0, 8}, {2, 5, 9}, {2, 11, 10}};
    for (const auto& save : saves) {
      clock.set({2026, 1, save.day, 9, save.minute, 0});
      Defines::data.iZooData2[0][5] = save.level;
      Defines::SaveData();
    }
    EXPECT_EQ(LevelIn(recent), 10);
    for (const std::string& name : c.damaged) WriteText(name, "damaged too");
    WriteText(kGameDataFile, "{ broken");
    Restart();
    clock.set({2026, 1, 2, 9, 30, 0});
    Defines::UseClock(&clock);
    StartMap();
    EXPECT_EQ(Defines::data.iZooData2[0][5], c.level) << "the newest backup that loads";
    EXPECT_TRUE(log.contains("restored " + Shown("/save.gd") + " from its backup of " + c.kept));
    EXPECT_EQ(Defines::TakeRestoredBackupAge(), std::optional<int64_t>(c.age));
    EXPECT_EQ(Defines::TakeRestoredBackupAge(), std::nullopt) << "told once";
    EXPECT_EQ(LevelIn(kGameDataFile), c.level) << "the restored record is saved in place";
    EXPECT_TRUE(Exists(std::string(kGameDataFile) + ".damaged"));
    TearDown();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
  }
}

// The file as it loaded at a start is kept apart from the saves of that run: the last good
// version from before it.
TEST_F(BackupsTest, TheVersionFromBeforeThisStartIsKept) {
  SaveOnDay(1, 5);
  Restart();
  clock.set({2026, 1, 1, 9, 40, 0});
  Defines::UseClock(&clock);
  StartMap();
  Defines::data.iZooData2[0][5] = 6;
  Defines::SaveData();
  EXPECT_EQ(LevelIn(SaveBackups::StartName(kGameDataFile)), 5);
  WriteText(SaveBackups::RecentName(kGameDataFile), "damaged");
  WriteText(SaveBackups::SlotName(kGameDataFile, 1), "damaged");
  WriteText(kGameDataFile, "{ broken");
  Restart();
  clock.set({2026, 1, 1, 9, 50, 0});
  Defines::UseClock(&clock);
  StartMap();
  EXPECT_EQ(Defines::data.iZooData2[0][5], 5);
  EXPECT_EQ(Defines::TakeRestoredBackupAge(), std::optional<int64_t>(10 * 60));
}

TEST_F(BackupsTest, WithoutABackupTheRecordInMemoryStaysAsBefore) {
  WriteText(kLevelDataFile, "{ broken");
  Defines::lvlData.iTimeSave[0][0] = 2026;
  const LevelData kept = Defines::lvlData;
  Defines::LoadGameData();
  EXPECT_EQ(Defines::lvlData, kept);
  EXPECT_EQ(Defines::TakeRestoredBackupAge(), std::nullopt);
}

// Each generation, as the only one that still reads, is the one taken; with all of them good the
// newest by the moment it was kept wins, whichever its name.
TEST_F(BackupsTest, EachGenerationAloneGoodIsTheOneTaken) {
  const std::string name = kGameDataFile;
  SaveBackups backups(files);
  backups.keepStart(name, "{\"v\":0}", {2026, 1, 1, 8, 0, 0});
  for (int day = 1; day <= 3; ++day)
    backups.keep(name, "{\"v\":" + std::to_string(day) + "}", {2026, 1, day, 9, 0, 0});
  backups.keep(name, "{\"v\":4}", {2026, 1, 3, 9, 20, 0});
  const struct {
    std::string generation;
    int v;
    engine::DateTime kept;
  } cases[] = {
      {SaveBackups::StartName(name), 0, {2026, 1, 1, 8, 0, 0}},
      {SaveBackups::SlotName(name, 3), 1, {2026, 1, 1, 9, 0, 0}},
      {SaveBackups::SlotName(name, 2), 2, {2026, 1, 2, 9, 0, 0}},
      {SaveBackups::SlotName(name, 1), 3, {2026, 1, 3, 9, 0, 0}},
      {SaveBackups::RecentName(name), 4, {2026, 1, 3, 9, 20, 0}},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases) texts.push_back(ReadText(c.generation));
  const auto usable = [](std::string_view text) { return text.find("\"v\":") != text.npos; };
  const auto v = [](const std::string& text) { return text.substr(text.find("\"v\":") + 4, 1); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.generation);
    for (size_t i = 0; i < std::size(cases); ++i)
      WriteText(cases[i].generation, cases[i].generation == c.generation ? texts[i] : "damaged");
    const auto found = backups.newest(name, usable);
    ASSERT_TRUE(found);
    EXPECT_EQ(v(found->text), std::to_string(c.v));
    EXPECT_EQ(found->at, c.kept.toSeconds());
  }
  for (size_t i = 0; i < std::size(cases); ++i) WriteText(cases[i].generation, texts[i]);
  const auto found = backups.newest(name, usable);
  ASSERT_TRUE(found);
  EXPECT_EQ(v(found->text), "4");
}

}  // namespace
