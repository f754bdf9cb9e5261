// The simulator's files in memory behave as the game's files do, and never reach a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sim/memory_files.h"
#include "engine/log.h"

namespace {

TEST(SimMemoryFiles, KeepWhatIsWrittenAndSetDamagedFilesAside) {
  engine::Log log;
  log.setEcho(false);
  sim::MemoryFiles files(log);

  EXPECT_FALSE(files.exists("/save.gd"));
  EXPECT_FALSE(files.read("/save.gd").has_value());

  ASSERT_TRUE(files.write("/save.gd", "first"));
  ASSERT_TRUE(files.write("/save.gd", "second"));
  EXPECT_EQ(files.read("/save.gd").value_or(""), "second");
  // The six characters of "second" exceed the limit of 3, so the read gives nothing although the
  // file exists.
  EXPECT_FALSE(files.read("/save.gd", 3).has_value()) << "larger than the caller accepts";
  // Both writes went to one name, so this counts writes and not files.
  EXPECT_EQ(files.writes(), 2);

  ASSERT_TRUE(files.keepAside("/save.gd", "it is damaged"));
  EXPECT_FALSE(files.exists("/save.gd"));
  EXPECT_EQ(files.read("/save.gd.damaged").value_or(""), "second");
  EXPECT_FALSE(files.keepAside("/save2.gd", "it is damaged")) << "nothing to set aside";
  // Setting the file aside freed its name, so it can be written and damaged again. The next copy
  // has to take the suffix -2 because .damaged is in use.
  files.write("/save.gd", "third");
  ASSERT_TRUE(files.keepAside("/save.gd", "it is damaged"));
  EXPECT_EQ(files.read("/save.gd.damaged").value_or(""), "second") << "the first copy stays";
  EXPECT_EQ(files.read("/save.gd.damaged-2").value_or(""), "third");

  // After the writes and moves above, the folder that dataDir names must still not exist on disk.
  EXPECT_FALSE(std::filesystem::exists(files.dataDir()));
}

}  // namespace
