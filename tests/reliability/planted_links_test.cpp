// Every file the game writes in its data folder, planted as a link to a file elsewhere: the
// records are the player's own links and are written through, keeping the mode of the file they
// lead to; any other link gives way to a file of the game's, and what it led to stays untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/defines_saves.h"
#include "reliability/game_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVictim = "a file of the player's";

fs::perms ModeOf(const fs::path& file) {
  return fs::status(file).permissions() & fs::perms::mask;
}

TEST(PlantedLinksTest, RecordsAreWrittenThroughAndEveryOtherLinkGivesWay) {
  const struct {
    const char* name;
    bool record;
  } planted[] = {
      {"save.gd", true},
      {"save2.gd", true},
      {"stats.gd", true},
      {"prefs.json", true},
      {"save.gd.backup1", false},
      {"save.gd.backup2", false},
      {"save.gd.backup3", false},
      {"save2.gd.backup1", false},
      {"save2.gd.backup2", false},
      {"save2.gd.backup3", false},
      {"stats.gd.backup1", false},
      {"stats.gd.backup2", false},
      {"stats.gd.backup3", false},
      {"zoo-save.txt", false},
      {"zoo-save-before-import.txt", false},
  };
  engine::TempDir dir, elsewhere;
  SaveStartingGame(dir.path(), 900, 3);
  {
    GameRun first(dir.path());
    ASSERT_TRUE(first.reachMap());
    Defines::SaveStatistics();
  }
  for (const auto& p : planted) {
    const fs::path target = elsewhere.path() / p.name;
    if (p.record)
      fs::rename(dir.path() / p.name, target);
    else
      std::ofstream(target) << kVictim;
    fs::remove(dir.path() / p.name);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, dir.path() / p.name);
  }
  const std::string gameBefore = ReadFile(elsewhere.path() / "save.gd");
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.reachMap());
    ASSERT_TRUE(run.tap("Canvas/Settings"));
    ASSERT_TRUE(run.tap("Canvas/SettingsWindow/Panel/Export"));
    ASSERT_TRUE(run.tap("Canvas/SettingsWindow/Panel/Import"));
    ASSERT_TRUE(run.tap("Canvas/ImportDialog/Window/Yes"));
    run.enterZoo(0);
    run.buy(GameRun::kPenguin);
    run.h.engine.quit();
    run.run(0.1);
  }
  for (const auto& p : planted) {
    SCOPED_TRACE(p.name);
    const fs::path target = elsewhere.path() / p.name;
    EXPECT_EQ(fs::is_symlink(dir.path() / p.name), p.record);
    EXPECT_EQ(ModeOf(target), fs::perms::owner_read | fs::perms::owner_write);
    if (p.record)
      EXPECT_EQ(ReadFile(target).front(), '{') << "the game's record, written through";
    else
      EXPECT_EQ(ReadFile(target), kVictim);
  }
  EXPECT_NE(ReadFile(elsewhere.path() / "save.gd"), gameBefore) << "the purchase was saved";
}

// A damaged record goes aside under a name no link holds; a link planted at the first such name
// is passed over and what it leads to stays as it was.
TEST(PlantedLinksTest, ADamagedRecordIsNeverMovedOntoAPlantedLink) {
  engine::TempDir dir, elsewhere;
  SkipTutorial(dir.path());
  std::ofstream(dir.path() / "save.gd") << "{ damaged";
  std::ofstream(elsewhere.path() / "victim") << kVictim;
  fs::create_symlink(elsewhere.path() / "victim", dir.path() / "save.gd.damaged");
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.reachMap());
  }
  EXPECT_EQ(ReadFile(elsewhere.path() / "victim"), kVictim);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "save.gd.damaged"));
  EXPECT_EQ(ReadFile(dir.path() / "save.gd.damaged-2"), "{ damaged");
}

}  // namespace
