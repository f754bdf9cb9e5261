#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FilesTest : public ::testing::Test {
 protected:
  engine::TempDir dir;
  engine::Log log;
  engine::Files files{dir.path(), log};

  void SetUp() override { log.setEcho(false); }

  fs::path at(const std::string& name) const { return dir.path() / name; }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(at(name), std::ios::binary) << text;
  }
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      all.insert(entry.path().filename().string());
    return all;
  }
};

// A link planted where a write once put its temporary file is never followed: what it points
// to stays as it was, and the write leaves no temporary file of its own behind.
TEST_F(FilesTest, AWriteOpensNoPlantedLinkAndLeavesNoTemporaryBehind) {
  put("victim", "precious");
  fs::create_symlink(at("victim"), at("save.gd.tmp"));

  ASSERT_TRUE(files.write("/save.gd", "record"));

  EXPECT_EQ(Content(at("victim")), "precious");
  EXPECT_EQ(Content(at("save.gd")), "record");
  EXPECT_EQ(names(), (std::set<std::string>{"save.gd", "save.gd.tmp", "victim"}));
}

// Whichever call of a write fails, the previous file stays whole and no temporary is left.
TEST_F(FilesTest, AFailedWriteRemovesItsTemporaryFile) {
  for (const auto fault : {engine::FileFault::WriteFails, engine::FileFault::DiskFull,
                           engine::FileFault::SyncFails, engine::FileFault::RenameFails}) {
    SCOPED_TRACE(static_cast<int>(fault));
    put("save.gd", "before");
    engine::DurableWrites durable(files);
    files.injectFault(fault, 1);
    EXPECT_FALSE(files.write("/save.gd", "after"));
    EXPECT_EQ(Content(at("save.gd")), "before");
    EXPECT_EQ(names(), std::set<std::string>{"save.gd"});
  }
}

// Temporaries of writes that never finished are removed; other files, and names that only look
// alike, stay.
TEST_F(FilesTest, LeftoverTemporariesAreRemovedAndNothingElse) {
  for (const char* name : {"save.gd.tmp-a1b2c3d4", "prefs.json.tmp-zzzzzzzz", "save.gd",
                           "save.gd.tmp", ".tmp-abcdefgh", "save.gd.tmp-short", "save.gd.damaged"})
    put(name, "x");

  EXPECT_EQ(engine::Files::removeLeftoverTemporaries(dir.path()), 2);

  EXPECT_EQ(names(), (std::set<std::string>{"save.gd", "save.gd.tmp", ".tmp-abcdefgh",
                                            "save.gd.tmp-short", "save.gd.damaged"}));
}

}  // namespace
