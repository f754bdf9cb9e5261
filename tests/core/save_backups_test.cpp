#include <string>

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

TEST_F(BackupsTest, TheLastThreeDaysAreKeptOneSaveADay) {
  SaveOnDay(1, 1);
  SaveOnDay(1, 2);  // the same day: the backup stays the first save of it
  SaveOnDay(2, 3);
  SaveOnDay(3, 4);
  SaveOnDay(4, 5);
  const struct { int slot, level; } expected[] = {{1, 5}, {2, 4}, {3, 3}};
  for (const auto& e : expected)
    EXPECT_EQ(LevelIn(SaveBackups::SlotName(kGameDataFile, e.slot)), e.level) << e.slot;
  EXPECT_FALSE(Exists(SaveBackups::SlotName(kGameDataFile, 4)));
}

TEST_F(BackupsTest, ADamagedRecordIsRestoredFromTheNewestGoodBackupAndThePlayerIsTold) {
  SaveOnDay(1, 7);
  SaveOnDay(2, 8);
  WriteText(SaveBackups::SlotName(kGameDataFile, 1), "damaged too");
  WriteText(kGameDataFile, "{ broken");
  Restart();
  Defines::UseClock(&clock);
  StartMap();
  EXPECT_EQ(Defines::data.iZooData2[0][5], 7) << "the newest backup that loads";
  EXPECT_TRUE(
      log.contains("restored " + dir.path().string() + "/save.gd from its backup of 2026-01-01"));
  EXPECT_TRUE(Defines::TakeRestoredNotice());
  EXPECT_FALSE(Defines::TakeRestoredNotice()) << "told once";
  EXPECT_EQ(LevelIn(kGameDataFile), 7) << "the restored record is saved in place";
  EXPECT_TRUE(Exists(std::string(kGameDataFile) + ".damaged"));
}

TEST_F(BackupsTest, WithoutABackupTheRecordInMemoryStaysAsBefore) {
  WriteText(kLevelDataFile, "{ broken");
  Defines::lvlData.iTimeSave[0][0] = 2026;
  const LevelData kept = Defines::lvlData;
  Defines::LoadGameData();
  EXPECT_EQ(Defines::lvlData, kept);
  EXPECT_FALSE(Defines::TakeRestoredNotice());
}

}  // namespace
