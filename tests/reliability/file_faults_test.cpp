#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "core/defines_state.h"
#include "engine/files.h"
#include "reliability/game_run.h"

namespace {

using engine::FileFault;
namespace fs = std::filesystem;

enum class Moment { StartUp, Purchase, Pause, FocusLost, Quit };

struct FaultCase {
  const char* name;
  Moment moment;
  FileFault fault;
  int fewestLines, mostLines;  // log lines the fault may cost
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

// One line per failure; a folder turned read-only fails each of the three files once.
constexpr FaultCase kCases[] = {
    {"StartUpOpenFails", Moment::StartUp, FileFault::OpenFails, 1, 1},
    {"StartUpReadFails", Moment::StartUp, FileFault::ReadFails, 1, 1},
    {"StartUpWriteFails", Moment::StartUp, FileFault::WriteFails, 1, 1},
    {"StartUpShortWrite", Moment::StartUp, FileFault::ShortWrite, 0, 0},
    {"StartUpDiskFull", Moment::StartUp, FileFault::DiskFull, 1, 1},
    {"StartUpRenameFails", Moment::StartUp, FileFault::RenameFails, 1, 1},
    {"StartUpReadOnly", Moment::StartUp, FileFault::ReadOnly, 1, 3},
    {"PurchaseOpenFails", Moment::Purchase, FileFault::OpenFails, 1, 1},
    {"PurchaseWriteFails", Moment::Purchase, FileFault::WriteFails, 1, 1},
    {"PurchaseShortWrite", Moment::Purchase, FileFault::ShortWrite, 0, 0},
    {"PurchaseDiskFull", Moment::Purchase, FileFault::DiskFull, 1, 1},
    {"PurchaseRenameFails", Moment::Purchase, FileFault::RenameFails, 1, 1},
    {"PurchaseReadOnly", Moment::Purchase, FileFault::ReadOnly, 1, 3},
    {"PauseWriteFails", Moment::Pause, FileFault::WriteFails, 1, 1},
    {"PauseSyncFails", Moment::Pause, FileFault::SyncFails, 1, 1},
    {"PauseRenameFails", Moment::Pause, FileFault::RenameFails, 1, 1},
    // The saves made when the player leaves are flushed to disk.
    {"FocusLostSyncFails", Moment::FocusLost, FileFault::SyncFails, 1, 1},
    {"QuitSyncFails", Moment::Quit, FileFault::SyncFails, 1, 1},
};

// The next start finds complete files: nothing kept aside, nothing logged but a save it
// finished (a rename of a save that failed halfway), and each record as the game last saved it,
// from before the purchase or from after it, the level with its money.
void ExpectLastGoodFilesLoad(const fs::path& dir) {
  GameRun next(dir);
  ASSERT_TRUE(next.reachMap());
  auto lines = next.linesSince(0);
  std::erase(lines, "finished the save that was interrupted: every file of it is in place");
  EXPECT_EQ(lines, std::vector<std::string>{});
  ExpectNothingKeptAside(dir);
  const int level = Defines::data.iZooData2[0][GameRun::kPenguin];
  const AmountPair money = Defines::data.fMoneyPerZoo[0];
  EXPECT_TRUE((level == 1 && money == (AmountPair{10, 3})) ||
              (level == 2 && money == (AmountPair{9.9f, 3})))
      << level << " " << money[0] << "e" << money[1];
}

class FileFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Runs the moment with the nth call failing; false once the moment makes fewer calls.
  bool step(const fs::path& dir, int nth) {
    const FaultCase& c = GetParam();
    const std::function<void(engine::Files&)> inject = [&](engine::Files& files) {
      files.injectFault(c.fault, nth);
    };
    GameRun run(dir, c.moment == Moment::StartUp ? inject : std::function<void(engine::Files&)>{});
    std::size_t before = 0;
    if (c.moment != Moment::StartUp) {
      EXPECT_TRUE(run.reachMap());
      run.enterZoo(0);
      before = run.h.log.lines().size();
      inject(run.h.files);
      if (c.moment == Moment::Purchase) {
        run.buy(GameRun::kPenguin);
        EXPECT_EQ(Defines::data.iZooData2[0][GameRun::kPenguin], 2) << "bought, saved or not";
      }
      if (c.moment == Moment::Pause) run.h.engine.setPaused(true);
      if (c.moment == Moment::FocusLost) run.h.engine.setFocus(false);
      if (c.moment == Moment::Quit) run.h.engine.quit();
      run.run(0.1);
    } else {
      EXPECT_TRUE(run.reachMap()) << "the start goes on to the map";
    }
    const bool struck = run.h.files.faultStruck();
    run.h.files.clearFault();
    run.run(1);
    EXPECT_TRUE(std::isfinite(Defines::_nbTotalCoins.GetBaseVal()));
    const auto lines = run.linesSince(before);
    if (struck) {
      EXPECT_GE(static_cast<int>(lines.size()), c.fewestLines) << ::testing::PrintToString(lines);
      EXPECT_LE(static_cast<int>(lines.size()), c.mostLines) << ::testing::PrintToString(lines);
    }
    return struck;
  }
};

TEST_P(FileFaultTest, TheGameGoesOnAndTheNextStartLoadsTheLastGoodFiles) {
  engine::TempDir prepared;
  SaveStartingGame(prepared.path(), 10, 3);
  int struck = 0;
  for (int nth = 1; nth < 100; ++nth) {
    SCOPED_TRACE("call " + std::to_string(nth));
    engine::TempDir dir;
    fs::copy(prepared.path(), dir.path(), fs::copy_options::recursive);
    if (!step(dir.path(), nth)) break;
    ++struck;
    ExpectLastGoodFilesLoad(dir.path());
  }
  EXPECT_GT(struck, 0) << "the moment makes at least one call of the kind";
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FileFaultTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save made as the player leaves flushes the file itself before it replaces the previous one:
// the first flush that fails is the file's own, so that save is refused and the previous file
// stays, rather than a new file left unflushed.
class LeavingFlushTest : public ::testing::TestWithParam<Moment> {};

std::string MomentName(const ::testing::TestParamInfo<Moment>& info) {
  switch (info.param) {
    case Moment::Pause:
      return "Pause";
    case Moment::FocusLost:
      return "FocusLost";
    case Moment::Quit:
      return "Quit";
    default:
      return "Other";
  }
}

TEST_P(LeavingFlushTest, TheFirstFlushIsTheSavedFilesOwn) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 3);
  GameRun run(dir.path());
  ASSERT_TRUE(run.reachMap());
  run.enterZoo(0);
  run.run(21);  // a payout, so the money to save has changed
  const std::size_t before = run.h.log.lines().size();
  run.h.files.injectFault(FileFault::SyncFails, 1);

  if (GetParam() == Moment::Pause) run.h.engine.setPaused(true);
  if (GetParam() == Moment::FocusLost) run.h.engine.setFocus(false);
  if (GetParam() == Moment::Quit) run.h.engine.quit();
  run.run(0.1);

  ASSERT_TRUE(run.h.files.faultStruck());
  const auto lines = run.linesSince(before);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("cannot save"), std::string::npos) << lines.front();
  EXPECT_EQ(lines.front().find("could not flush its folder"), std::string::npos) << lines.front();
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingFlushTest,
                         ::testing::Values(Moment::Pause, Moment::FocusLost, Moment::Quit),
                         MomentName);

// The money of the moment the player pauses or quits is what the next start finds, though the
// last save made while playing was earlier.
class LeavingMoneyTest : public ::testing::TestWithParam<Moment> {};

TEST_P(LeavingMoneyTest, TheNextStartFindsTheMoneyOfTheMoment) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 3);
  AmountPair left{};
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.reachMap());
    run.enterZoo(0);
    run.run(21);  // a payout, less than the time between the saves made while playing
    left = Defines::ToPair(Defines::_nbTotalCoins);
    ASSERT_NE(left, (AmountPair{10, 3}));
    if (GetParam() == Moment::Pause) run.h.engine.setPaused(true);
    if (GetParam() == Moment::Quit) run.h.engine.quit();
    run.run(0.1);
  }
  GameRun next(dir.path());
  ASSERT_TRUE(next.reachMap());
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0], left);
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingMoneyTest, ::testing::Values(Moment::Pause, Moment::Quit),
                         MomentName);

}  // namespace
