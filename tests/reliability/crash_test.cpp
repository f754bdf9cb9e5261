#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "core/record_codec.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "reliability/program.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 220;
constexpr int kKillsOfTwoCopies = 100;
constexpr int kCycles = 6;  // zoo visits of the script
constexpr int kBuysPerVisit = 12;

// Buys level after level of the penguin habitat, leaving the zoo for the map, pausing and
// losing focus between the visits, so that saves of every kind follow each other closely.
// The buttons are tapped by position: a tap on nothing is harmless, where a click on a hidden
// button would end the script.
std::string PurchaseHeavyScript(const fs::path& dataDir) {
  GameRun run(dataDir);
  run.reachMap();
  run.enterZoo(0);
  Game::instance->_ztAllTiles[GameRun::kPenguin]->ClickOnTile();
  run.run(0.3);
  const std::string buy = TapAt(run.h.engine.find("Canvas/UpgradeWindow/Panel/Upgrade/Buy"));
  const std::string proceed = TapAt(run.h.engine.find("Canvas/Celebration/Continue"));
  std::string script = "wait 5\n";
  for (int visit = 0; visit < kCycles; ++visit) {
    script += "scene Game\nwait 0.5\nclick Tile05\nwait 0.2\n";
    for (int i = 0; i < kBuysPerVisit; ++i) script += buy + proceed;
    script += "pause on\npause off\nfocus lost\nfocus gained\nscene MainMenu\nwait 0.5\n";
  }
  return script + "quit\n";
}

template <typename Record>
void ExpectCompleteRecord(const fs::path& file) {
  ASSERT_TRUE(fs::exists(file)) << file;
  Record record{};
  EXPECT_EQ(core::decodeRecord(ReadFile(file), record), "") << file;
}

void CopyFiles(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(from))
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// The real program killed at moments spread over its saves, with `copies` copies started on
// the folder together: every time, both files hold a complete record and the next start loads
// them without keeping anything aside. A second copy refuses to start, so it cannot leave an
// empty or stale file either.
void KillAtMomentsSpreadOverARun(int copies, int kills) {
  engine::TempDir start, work, scratch;
  SaveStartingGame(start.path(), 999, 30);
  const fs::path script = scratch.path() / "purchases.txt";
  std::ofstream(script) << PurchaseHeavyScript(scratch.path());

  CopyFiles(start.path(), work.path());
  const auto began = Clock::now();
  ASSERT_EQ(Program(script, work.path()).wait(), 0) << "the script runs to its end";
  const auto whole = Clock::now() - began;
  ::testing::Test::RecordProperty(
      "script_ms",
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(whole).count()));
  GameData played{};
  ASSERT_EQ(core::decodeRecord(ReadFile(work.path() / "save.gd"), played), "");
  ASSERT_GT(played.iZooData2[0][GameRun::kPenguin], kCycles * kBuysPerVisit / 2) << "it buys";

  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    CopyFiles(start.path(), work.path());
    const auto delay = whole * (kill + 0.5) / kills;
    {
      std::vector<std::unique_ptr<Program>> running;
      for (int copy = 0; copy < copies; ++copy)
        running.push_back(std::make_unique<Program>(script, work.path()));
      std::this_thread::sleep_for(delay);
      for (auto& program : running) program->kill();
    }
    ExpectCompleteRecord<GameData>(work.path() / "save.gd");
    ExpectCompleteRecord<LevelData>(work.path() / "save2.gd");
    // The decoding above is what a start does with the files; now and then a real start too,
    // which also finds the folder lock of the killed copies released.
    if (kill % 10 != 0) continue;
    const fs::path quit = scratch.path() / "quit.txt";
    std::ofstream(quit) << "quit\n";
    EXPECT_EQ(Program(quit, work.path()).wait(), 0) << "the folder is free again";
    GameRun next(work.path());
    ASSERT_TRUE(next.reachMap());
    EXPECT_EQ(next.linesSince(0), std::vector<std::string>{});
    ExpectNothingKeptAside(work.path());
  }
}

TEST(CrashTest, AKillAtAnyMomentLeavesCompleteFilesThatTheNextStartLoads) {
  KillAtMomentsSpreadOverARun(1, kKills);
}

TEST(CrashTest, TwoCopiesKilledTogetherLeaveCompleteFilesThatTheNextStartLoads) {
  KillAtMomentsSpreadOverARun(2, kKillsOfTwoCopies);
}

}  // namespace
