// SIGTERM (a logout, a system shutting down) ends the window program the way its close button
// does: the zoo it shows stores its offline stamp, so the next start pays for the time away.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/record_codec.h"
#include "engine/clock.h"
#include "reliability/game_run.h"
#include "reliability/program.h"

namespace {

namespace fs = std::filesystem;

TEST(QuitStampTest, SigtermInsideAZooStoresTheOfflineStamp) {
  engine::TempDir dir, scratch;
  SkipTutorial(dir.path());
  const fs::path script = scratch.path() / "play.txt";
  std::ofstream(script) << "scene MainMenu\nscene Game\nwait 1\nplay\n";
  Program program(script, dir.path(), Program::Kind::Window);
  // Entering the zoo writes its level record; the player's part begins right after.
  for (int i = 0; i < 200 && !fs::exists(dir.path() / "save2.gd"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  ASSERT_EQ(program.terminate(), 0);

  LevelData level;
  ASSERT_EQ(core::decodeRecord(ReadFile(dir.path() / "save2.gd"), level), "");
  const auto& row = level.iTimeSave[0];
  const engine::DateTime stamp{row[0], row[1], row[2], row[3], row[4], row[5]};
  EXPECT_LT(engine::SystemClock().now().secondsSince(stamp), 60) << "stamped as it ended";
}

}  // namespace
