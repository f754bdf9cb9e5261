#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/game_transfer.h"
#include "core/record_codec.h"
#include "core/save_code.h"
#include "core/tally.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "reliability/program.h"
#include "reliability/rename_watch.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Rounds over all the kinds of change: a few in the test run, more through ZOO_CRASH_ROUNDS
// (the long mode, at least 1,000).
int Rounds() {
  const char* rounds = std::getenv("ZOO_CRASH_ROUNDS");
  return rounds ? std::max(4, std::atoi(rounds)) : 96;
}

// The game every round starts from, and the earnings each level of each habitat of the first
// zoo gives, as purchases store them (level 0: the base income).
struct Start {
  engine::TempDir dir;
  std::map<int, std::vector<AmountPair>> earnings;  // by tile, then level
  std::string buy, proceed;                         // script lines that tap those buttons
};

// A game past the first tutorial, the penguins bought to level 5 and their earnings stored.
void MakeStart(Start& start) {
  SaveStartingGame(start.dir.path(), 999, 30);
  GameRun run(start.dir.path());
  ASSERT_TRUE(run.reachMap());
  run.enterZoo(0);
  for (int i = 0; i < 4; ++i) run.buy(GameRun::kPenguin);
  ASSERT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 5);
  for (int tile = 0; tile < Defines::TILES_PER_LEVEL; ++tile) {
    const ZooTile* t = Game::instance->_ztAllTiles[static_cast<size_t>(tile)];
    if (Defines::iTileType[static_cast<size_t>(tile)] < Defines::TILE_OUTLET) continue;
    auto& levels = start.earnings[tile];
    levels.push_back(Defines::ToPair(Defines::nbBaseIncome[static_cast<size_t>(
        Defines::iTileType[static_cast<size_t>(tile)] - Defines::TILE_OUTLET)]));
    for (int level = 1; level <= Defines::MAX_LEVEL; ++level)
      levels.push_back(Defines::ToPair(t->EarningsAtLevel(level)));
  }
  Game::instance->_ztAllTiles[GameRun::kPenguin]->ClickOnTile();
  run.run(0.3);
  start.buy = TapAt(run.h.engine.find("Canvas/UpgradeWindow/Panel/Upgrade/Buy"));
  start.proceed = TapAt(run.h.engine.find("Canvas/Celebration/Continue"));
  run.h.engine.quit();
  run.run(0.1);
  // No time away to be paid when the scripts enter the zoo.
  Defines::lvlData.iTimeSave = {};
  Defines::SaveGameData();
}

// The markers of the game an import brings: a research level, a time stamp and a count of wheel
// spins, one in each record, that the script's play never touches.
constexpr int kImportedResearch = 1;
constexpr int kImportedYear = 2021;
constexpr int kImportedSpins = 7;

std::string ImportedGameCode(const fs::path& dir) {
  GameRun run(dir);
  EXPECT_TRUE(run.reachMap());
  core::SavedGame game = core::CurrentSavedGame(run.h.prefs);
  game.game.iBonusLevels[5][0] = kImportedResearch;
  game.level.iTimeSave[5] = {kImportedYear, 1, 1, 0, 0, 0, core::kUtcStamp};
  game.stats.iWheelSpins = kImportedSpins;
  return core::EncodeSaveCode(game);
}

struct Kind {
  const char* name;
  std::string script;
};

std::vector<Kind> Kinds(const Start& start) {
  const std::string inZoo = "wait 5\nscene Game\nwait 0.5\n";
  std::string purchases = inZoo + "click Tile05\nwait 0.2\n";
  for (int i = 0; i < 15; ++i) purchases += start.buy + start.proceed;
  return {
      {"purchases", purchases + "quit\n"},
      {"import",
       "wait 5\nclick Settings\nwait 0.3\nclick SettingsWindow/Panel/Import\nwait 0.3\n"
       "click ImportDialog/Window/Yes\nwait 1\nquit\n"},
      {"reset", inZoo + "click Header/Settings\nwait 0.3\nclick Pause/Menu/Restart\nwait 0.3\n"
                        "click ResetDialog/Window/Yes\nwait 1\nquit\n"},
      {"periodic_save", inZoo + "wait 65\nquit\n"},
  };
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

template <typename Record>
bool Decode(const fs::path& file, Record& record) {
  return core::decodeRecord(ReadFile(file), record).empty();
}

// What a start finds after the kill, once it has finished an interrupted commit: "" when the
// records are whole and of one commit, else what is wrong.
std::string WhatIsMixed(const fs::path& dir, const Start& start) {
  engine::Log log;
  log.setEcho(false);
  if (!engine::Files(dir, log).finishCommit()) return "the interrupted commit cannot be finished";
  GameData game{};
  LevelData level{};
  Statistics stats{};
  if (!Decode(dir / "save.gd", game) || !Decode(dir / "save2.gd", level) ||
      !Decode(dir / "stats.gd", stats))
    return "a record is missing or incomplete";
  for (const auto& [tile, earnings] : start.earnings) {
    const int at = game.iZooData2[0][static_cast<size_t>(tile)];
    const AmountPair& stored = level.fEarningsPerOutlet[static_cast<size_t>(tile)];
    // Unbuilt habitats keep the base income, or nothing after a reset.
    const bool unbuiltAndCleared = at == 0 && stored == AmountPair{0, 0};
    if (stored != earnings[static_cast<size_t>(at)] && !unbuiltAndCleared)
      return "tile " + std::to_string(tile) + " at level " + std::to_string(at) +
             " holds the earnings of another level";
  }
  const bool gameImported = game.iBonusLevels[5][0] == kImportedResearch;
  if (gameImported != (level.iTimeSave[5][0] == kImportedYear) ||
      gameImported != (stats.iWheelSpins == kImportedSpins))
    return "the records are of two games: " + std::to_string(game.iBonusLevels[5][0]) + " " +
           std::to_string(level.iTimeSave[5][0]) + " " + std::to_string(stats.iWheelSpins);
  return {};
}

// Kills the real program at random instants among the renames of its saves, during purchases,
// an import, a zoo reset and the periodic saves: every time the next start finds the records
// whole and of one commit, never some new and some old.
TEST(KillDuringSavesTest, AKillAmidTheSavesOfAChangeLeavesAllOfItOrNone) {
  Start start;
  MakeStart(start);
  if (::testing::Test::HasFatalFailure()) return;
  engine::TempDir scratch, importStart;
  CopyFolder(start.dir.path(), importStart.path());
  std::ofstream(importStart.path() / std::string(core::kSaveCodeFile).substr(1))
      << ImportedGameCode(start.dir.path());
  const fs::path quit = scratch.path() / "quit.txt";
  std::ofstream(quit) << "quit\n";
  std::mt19937 draw(20270104);
  const int perKind = Rounds() / 4;
  for (const Kind& kind : Kinds(start)) {
    SCOPED_TRACE(kind.name);
    const fs::path begin =
        std::string(kind.name) == "import" ? importStart.path() : start.dir.path();
    const fs::path script = scratch.path() / "script.txt";
    std::ofstream(script) << kind.script;
    const fs::path work = scratch.path() / "work";
    CopyFolder(begin, work);
    int renames = 0;
    {
      RenameWatch watch(work);
      Program whole(script, work);
      ASSERT_EQ(whole.wait(), 0) << "the script runs to its end";
      watch.waitFor(1 << 30, milliseconds(100));
      renames = watch.seen();
    }
    ASSERT_EQ(WhatIsMixed(work, start), "") << "after the whole script";
    ASSERT_GT(renames, 2);
    int mixed = 0, finished = 0;
    for (int round = 0; round < perKind; ++round) {
      CopyFolder(begin, work);
      const int killAfter = std::uniform_int_distribution<int>(1, renames)(draw);
      const auto spin = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(draw));
      {
        RenameWatch watch(work);
        Program program(script, work);
        while (!watch.waitFor(killAfter, milliseconds(20)) && !program.ended()) {
        }
        for (const auto until = std::chrono::steady_clock::now() + spin;
             std::chrono::steady_clock::now() < until;) {
        }
        program.kill();
      }
      if (fs::exists(work / "commit.journal")) {
        // Killed amid the renames: a start of the real program finishes them.
        ++finished;
        EXPECT_EQ(Program(quit, work).wait(), 0);
      }
      const std::string problem = WhatIsMixed(work, start);
      if (!problem.empty()) {
        ++mixed;
        ADD_FAILURE() << "round " << round << ", kill after rename " << killAfter << ": "
                      << problem;
      }
    }
    ::testing::Test::RecordProperty(std::string(kind.name) + "_runs", perKind);
    ::testing::Test::RecordProperty(std::string(kind.name) + "_mixed", mixed);
    ::testing::Test::RecordProperty(std::string(kind.name) + "_finished_at_start", finished);
  }
}

}  // namespace
