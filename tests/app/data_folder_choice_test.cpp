/*
 * Checks the answers of app::DataFolderProblem: an empty string for a folder that can be used,
 * otherwise a message for the player. The tests work on real folders and permissions in a scratch
 * directory that the fixture builds and removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/run_start.h"
#include "engine/utf8_path.h"
#include "portable.h"

namespace {

namespace fs = std::filesystem;

class DataFolderChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    root = fs::temp_directory_path() /
           ("zoo_folder_choice_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "afile") << "x";
  }
  void TearDown() override {
    // A folder without write permission would keep its contents from being removed, so the rights
    // come back first. The error code takes the failure when a test made no such folder.
    fs::permissions(root / "locked", fs::perms::owner_all, fs::perm_options::replace, ec);
    fs::remove_all(root);
  }
  fs::path root;
  std::error_code ec;
};

// Each refusal names the folder, says what is wrong with it and how to choose another.
TEST_F(DataFolderChoice, SaysWhatIsWrongWithTheFolder) {
  // The check also creates the folder, missing parents included.
  EXPECT_EQ(app::DataFolderProblem(root / "new" / "zoo"), "");
  EXPECT_TRUE(fs::is_directory(root / "new" / "zoo"));
  EXPECT_EQ(app::DataFolderProblem(root), "");

  const std::string file = app::DataFolderProblem(root / "afile");
  EXPECT_NE(file.find(engine::Utf8Of(root / "afile") + ": it is a file, not a folder"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("--data-dir"), std::string::npos) << file;

  const std::string under = app::DataFolderProblem(root / "afile" / "zoo");
  EXPECT_NE(under.find("cannot create the data folder"), std::string::npos) << under;
  EXPECT_NE(under.find("Not a directory"), std::string::npos) << under;
}

TEST_F(DataFolderChoice, SaysWhenItMayNotBeCreated) {
  // Some environments ignore permission bits, and there the refusal could not happen.
  if (*portable::ModesIgnoredBecause()) GTEST_SKIP() << portable::ModesIgnoredBecause();
  fs::create_directories(root / "locked");
  // Reading and entering stay allowed; only creating something inside is denied.
  fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  const std::string said = app::DataFolderProblem(root / "locked" / "zoo");
  EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
}

}  // namespace
