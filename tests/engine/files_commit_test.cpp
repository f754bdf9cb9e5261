#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::FileFault;

class CommitTest : public ::testing::Test {
 protected:
  engine::TempDir dir;
  engine::Log log;

  void SetUp() override {
    log.setEcho(false);
    put("a", "old a");
    put("b", "old b");
    put("c", "old c");
  }
  fs::path at(const std::string& name) const { return dir.path() / name; }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(at(name), std::ios::binary) << text;
  }
  std::string content(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> contents() const { return {content("a"), content("b"), content("c")}; }
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      all.insert(entry.path().filename().string());
    return all;
  }
  static const std::vector<engine::FileChange>& changes() {
    static const std::vector<engine::FileChange> all = {
        {"/a", "new a"}, {"/b", "new b"}, {"/c", "new c"}};
    return all;
  }
};

const std::vector<std::string> kOld = {"old a", "old b", "old c"};
const std::vector<std::string> kNew = {"new a", "new b", "new c"};

// Whichever call of a commit fails, and wherever a start takes over after it (as after a kill),
// the three files are all old or all new, and nothing of the commit is left behind.
TEST_F(CommitTest, AFailureAtAnyCallLeavesAllFilesOldOrAllNew) {
  for (const FileFault fault : {FileFault::OpenFails, FileFault::WriteFails, FileFault::DiskFull,
                                FileFault::SyncFails, FileFault::RenameFails}) {
    for (int nth = 1; nth <= 5; ++nth) {
      SCOPED_TRACE(std::to_string(static_cast<int>(fault)) + " at call " + std::to_string(nth));
      SetUp();
      {
        engine::Files files(dir.path(), log);
        engine::DurableWrites durable(files);
        files.injectFault(fault, nth);
        const bool committed = files.commit(changes());
        EXPECT_TRUE(committed || files.faultStruck());
      }
      engine::Files next(dir.path(), log);  // the next start
      ASSERT_TRUE(next.finishCommit());
      engine::Files::removeLeftoverTemporaries(dir.path());
      const auto now = contents();
      EXPECT_TRUE(now == kOld || now == kNew) << now[0] << ", " << now[1] << ", " << now[2];
      EXPECT_EQ(names(), (std::set<std::string>{"a", "b", "c"}));
    }
  }
}

// A commit that a rename failure left halfway is finished before the next commit of the run.
TEST_F(CommitTest, AHalfDoneCommitIsFinishedBeforeTheNextOne) {
  engine::Files files(dir.path(), log);
  files.injectFault(FileFault::RenameFails, 3);  // the journal and a are in place, b is not
  EXPECT_FALSE(files.commit(changes()));
  EXPECT_EQ(content("a"), "new a");
  EXPECT_EQ(content("b"), "old b");
  ASSERT_TRUE(files.commit({{"/a", "newer a"}, {"/c", "newer c"}}));
  EXPECT_EQ(contents(), (std::vector<std::string>{"newer a", "new b", "newer c"}));
}

// A journal the game did not write renames nothing: one that is no list of renames, or one whose
// renames would move a file that is no temporary of its target.
TEST_F(CommitTest, AJournalThatIsNotOneOfOursRenamesNothing) {
  put("victim", "precious");
  const std::string journals[] = {
      "not json",
      R"({"a":1})",
      "[[\"/a\",\"" + at("victim").string() + "\",\"" + at("a").string() + "\"]]",
  };
  for (const std::string& journal : journals) {
    SCOPED_TRACE(journal);
    put("commit.journal", journal);
    engine::Files files(dir.path(), log);
    EXPECT_TRUE(files.finishCommit());
    EXPECT_EQ(contents(), kOld);
    EXPECT_EQ(content("victim"), "precious");
    EXPECT_FALSE(fs::exists(at("commit.journal")));
  }
}

}  // namespace
