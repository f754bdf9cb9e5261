#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/record_codec.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1 / 60.f;
constexpr float kMoney = 999;
constexpr int kMoneyExponent = 30;

// Each file of the folder by its inode: an atomic replace gives a file a new one.
std::map<std::string, ino_t> Inodes(const fs::path& dir) {
  std::map<std::string, ino_t> inodes;
  for (const auto& entry : fs::directory_iterator(dir)) {
    struct stat s {};
    if (::stat(entry.path().c_str(), &s) == 0) inodes[entry.path().filename()] = s.st_ino;
  }
  return inodes;
}

// The files a step wrote, and how many writes it made.
struct StepWrites {
  std::set<std::string> files;
  int writes = 0;
};

StepWrites WritesOf(GameRun& run, const fs::path& dir, const std::function<void()>& step) {
  const auto before = Inodes(dir);
  const int changes = run.h.files.changes();
  step();
  StepWrites written{{}, run.h.files.changes() - changes};
  for (const auto& [name, inode] : Inodes(dir)) {
    const auto was = before.find(name);
    if (was == before.end() || was->second != inode) written.files.insert(name);
  }
  return written;
}

// A saved game whose first zoo has every habitat built at level 30, and no earnings stored for
// them: entering the zoo computes and stores each habitat's earnings.
void SaveBuiltZooWithoutEarnings(const fs::path& dir) {
  SaveStartingGame(dir, kMoney, kMoneyExponent);
  GameRun run(dir);
  ASSERT_TRUE(run.reachMap());
  const auto layout = Defines::ZooLayout(0);
  for (int tile = 0; tile < Defines::TILES_PER_LEVEL; ++tile) {
    if (layout[tile] < Defines::TILE_OUTLET) continue;
    Defines::data.iZooData2[0][tile] = 30;
    Defines::data.iZooData[0][tile] = ZooTile::GetSpriteByLevel(30);
    Defines::lvlData.fEarningsPerOutlet[static_cast<size_t>(tile)] = {0, 0};
  }
  Defines::SaveData();
  Defines::SaveGameData();
}

void Tap(GameRun& run, const char* path) {
  const engine::Object* button = run.h.engine.find(path);
  ASSERT_TRUE(button && button->activeInHierarchy()) << path;
  const engine::Vec3 at = button->worldPosition();
  run.h.engine.input().pointerDown({at.x, at.y});
  run.h.engine.input().pointerUp({at.x, at.y});
  run.h.engine.frame(kFrame);
}

// Entering a zoo stores every habitat's earnings and a purchase saves the game record once per
// habitat it recomputes; still, each step writes each file it changes once.
TEST(WritesPerStepTest, AZooEntryAPurchaseAndAWheelSpinWriteEachFileOnce) {
  engine::TempDir dir;
  SaveBuiltZooWithoutEarnings(dir.path());
  GameRun run(dir.path());
  ASSERT_TRUE(run.reachMap());
  Defines::iActiveZoo = 0;
  Defines::iTileType = Defines::ZooLayout(0);

  const StepWrites entry = WritesOf(run, dir.path(), [&] {
    run.h.engine.loadScene("Game");
    run.h.engine.frame(kFrame);
  });
  EXPECT_EQ(entry.files, (std::set<std::string>{"save.gd", "save2.gd"}));
  EXPECT_EQ(entry.writes, static_cast<int>(entry.files.size()));

  Game::instance->_ztAllTiles[GameRun::kPenguin]->ClickOnTile();
  run.run(0.3);
  const int level = Defines::data.iZooData2[0][GameRun::kPenguin];
  const StepWrites purchase =
      WritesOf(run, dir.path(), [&] { Tap(run, "Canvas/UpgradeWindow/Panel/Upgrade/Buy"); });
  ASSERT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], level + 1);
  EXPECT_EQ(purchase.files, (std::set<std::string>{"save.gd", "save2.gd"}));
  EXPECT_EQ(purchase.writes, static_cast<int>(purchase.files.size()));

  // The wheel's result sets nine preferences and recomputes the zoo's earnings in one frame.
  Tap(run, "Canvas/UpgradeWindow/Panel/Close");
  run.run(0.3);
  Tap(run, "Canvas/BonusWheel/Button");
  run.run(0.3);
  Tap(run, "Canvas/BonusWheel/Window/Panel/Spin");
  bool prefsWritten = false;
  for (int frame = 0; frame < 20 * 60 && Defines::fWheelBonusMultiplicator == 1; ++frame) {
    const StepWrites step = WritesOf(run, dir.path(), [&] { run.h.engine.frame(kFrame); });
    EXPECT_EQ(step.writes, static_cast<int>(step.files.size())) << "frame " << frame;
    prefsWritten = prefsWritten || step.files.count("prefs.json") > 0;
  }
  EXPECT_GT(Defines::fWheelBonusMultiplicator, 1) << "the wheel came to rest";
  EXPECT_TRUE(prefsWritten);
}

template <typename Record>
bool FileHolds(const fs::path& file, const Record& record) {
  Record onDisk{};
  return core::decodeRecord(ReadFile(file), onDisk).empty() && onDisk == record;
}

// What a leaving event saves (the money on pause and quit, the zoo's time stamp on focus lost)
// is on disk when its frame ends, flushed: a kill right after it loses none of it.
TEST(WritesPerStepTest, WhatALeavingEventSavesIsOnDiskAndFlushedWhenItsFrameEnds) {
  struct Leaving {
    const char* name;
    std::function<void(engine::Engine&)> leave;
    const char* file;
  };
  const Leaving cases[] = {
      {"pause", [](engine::Engine& e) { e.setPaused(true); }, "save.gd"},
      {"focus lost", [](engine::Engine& e) { e.setFocus(false); }, "save2.gd"},
      {"quit", [](engine::Engine& e) { e.quit(); }, "save.gd"},
  };
  for (const bool syncFails : {false, true}) {
    for (const Leaving& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (syncFails ? ", the flush fails" : ""));
      engine::TempDir dir;
      SaveStartingGame(dir.path(), kMoney, kMoneyExponent);
      GameRun run(dir.path());
      ASSERT_TRUE(run.reachMap());
      run.enterZoo(0);
      run.buy(GameRun::kPenguin);
      Defines::_nbTotalCoins.Add(Numbers(5, kMoneyExponent, 2));
      run.h.clock.advance(60);
      if (syncFails) run.h.files.injectFault(engine::FileFault::SyncFails, 1);
      c.leave(run.h.engine);
      run.h.engine.frame(kFrame);
      if (syncFails) {
        EXPECT_TRUE(run.h.files.faultStruck()) << "the leaving save is flushed";
        continue;
      }
      const fs::path file = dir.path() / c.file;
      EXPECT_TRUE(c.file == std::string("save.gd") ? FileHolds(file, Defines::data)
                                                   : FileHolds(file, Defines::lvlData));
    }
  }
}

}  // namespace
