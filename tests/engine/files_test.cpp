#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/utf8_path.h"
#include "portable.h"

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
      all.insert(engine::Utf8Of(entry.path().filename()));
    return all;
  }
};

// A link planted where a write once put its temporary file is never followed: what it points
// to stays as it was, and the write leaves no temporary file of its own behind.
TEST_F(FilesTest, AWriteOpensNoPlantedLinkAndLeavesNoTemporaryBehind) {
  if (*portable::LinksMissingBecause()) GTEST_SKIP() << portable::LinksMissingBecause();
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

// A save file that is a link stays one: the file it leads to is replaced, in its own folder.
TEST_F(FilesTest, AWriteThroughALinkReplacesTheFileItLeadsTo) {
  if (*portable::LinksMissingBecause()) GTEST_SKIP() << portable::LinksMissingBecause();
  engine::TempDir elsewhere;
  const fs::path real = elsewhere.path() / "real.gd";
  std::ofstream(real) << "old";
  fs::create_symlink(real, at("save.gd"));

  ASSERT_TRUE(files.write("/save.gd", "new", engine::Files::AtLink::WriteThrough));

  EXPECT_TRUE(fs::is_symlink(at("save.gd")));
  EXPECT_EQ(Content(real), "new");
  EXPECT_EQ(files.read("/save.gd"), "new");
  EXPECT_EQ(names(), std::set<std::string>{"save.gd"});
  EXPECT_EQ(fs::directory_iterator(elsewhere.path())->path(), real) << "no temporary left";
}

// A link that leads nowhere or into a loop is an unreadable file, not a missing one, and is
// never written through or replaced: what it led to may come back.
TEST_F(FilesTest, ABrokenLinkIsUnreadableAndNeverReplaced) {
  if (*portable::LinksMissingBecause()) GTEST_SKIP() << portable::LinksMissingBecause();
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* problem;
  };
  const Case cases[] = {
      {"dangling", [&] { fs::create_symlink(at("gone"), at("save.gd")); }, "which does not exist"},
      {"loop", [&] { fs::create_symlink(at("save.gd"), at("save.gd")); }, "symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(at("save.gd"));
    c.make();
    const auto target = fs::read_symlink(at("save.gd"));

    EXPECT_FALSE(files.read("/save.gd"));
    EXPECT_EQ(files.lastReadFailure(), engine::ReadFailure::Error);
    EXPECT_NE(files.lastReadProblem().find(c.problem), std::string::npos)
        << files.lastReadProblem();
    EXPECT_FALSE(files.write("/save.gd", "new game", engine::Files::AtLink::WriteThrough));

    EXPECT_EQ(fs::read_symlink(at("save.gd")), target);
    EXPECT_EQ(names(), std::set<std::string>{"save.gd"});
  }
}

// A failed write names the file by its path in the data folder, and says the previous file is
// kept only when there was one.
TEST_F(FilesTest, AFailedWriteNamesTheFileAndAPreviousOneOnlyWhenThereWasOne) {
  for (const bool hadFile : {true, false}) {
    SCOPED_TRACE(hadFile ? "a file was there" : "no file yet");
    fs::remove(at("save.gd"));
    if (hadFile) put("save.gd", "before");
    log.clear();
    files.injectFault(engine::FileFault::WriteFails, 1);
    EXPECT_FALSE(files.write("/save.gd", "after"));
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines().front();
    EXPECT_NE(line.find("cannot save " + engine::Utf8Of(at("save.gd")) + ": "), std::string::npos)
        << line;
    EXPECT_EQ(line.find("the previous file is kept") != std::string::npos, hadFile) << line;
  }
}

// A failure that lasts is logged once; a success of that file clears it, so the same failure
// later is news again. Another failure, or another file, is logged at once.
TEST_F(FilesTest, ALastingFailureIsLoggedOnceAndAgainAfterTheFileWasWritten) {
  using engine::FileFault;
  const struct {
    const char* what;
    std::optional<FileFault> fault;
    const char* name;
    std::size_t newLines;
  } steps[] = {
      {"fails", FileFault::WriteFails, "/save.gd", 1},
      {"fails the same way", FileFault::WriteFails, "/save.gd", 0},
      {"another file fails the same way", FileFault::WriteFails, "/stats.gd", 1},
      {"fails another way", FileFault::DiskFull, "/save.gd", 1},
      {"recovers", std::nullopt, "/save.gd", 0},
      {"fails the same way again", FileFault::DiskFull, "/save.gd", 1},
      {"and still", FileFault::DiskFull, "/save.gd", 0},
      {"the other file still", FileFault::WriteFails, "/stats.gd", 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const std::size_t before = log.lines().size();
    if (step.fault) files.injectFault(*step.fault, 1);
    EXPECT_EQ(files.write(step.name, "text"), !step.fault);
    files.clearFault();
    EXPECT_EQ(log.lines().size() - before, step.newLines);
  }
}

}  // namespace
