/*
 * Drives engine::Files against a real temporary folder and judges it by what ends up on disk and
 * in the log. One set of cases feeds it names it must refuse and then looks at a file just outside
 * the data folder; another makes a chosen flush fail and compares the saved file with the reported
 * result. The tests share a fixture with a quiet but searchable log, and a fault has to be armed
 * before the write it should hit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/utf8_path.h"

namespace {

namespace fs = std::filesystem;
using engine::FileFault;

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A data folder inside a scratch folder, with a file beside the data folder that no name
// given to the file layer may reach.
class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    log.setEcho(false);
    fs::create_directories(data);
    std::ofstream(outside) << "outside";
  }
  // The order of these members matters: data and outside are built from scratch, and files takes
  // data and log. The data folder itself is created only later, in the constructor body.
  engine::TempDir scratch;
  fs::path data = scratch.path() / "data";
  fs::path outside = scratch.path() / "secret";
  engine::Log log;
  engine::Files files{data, log};
};

class RefusedName : public DataFolderTest, public ::testing::WithParamInterface<std::string> {};

// "{outside}" in a name stands for the absolute path of the file beside the data folder.
TEST_P(RefusedName, NeverReachesOutsideTheDataFolder) {
  std::string name = GetParam();
  if (const auto at = name.find("{outside}"); at != std::string::npos)
    name.replace(at, 9, engine::Utf8Of(outside));
  EXPECT_TRUE(files.pathOf(name).empty());
  EXPECT_FALSE(files.write(name, "overwritten"));
  EXPECT_FALSE(files.read(name).has_value());
  EXPECT_EQ(files.lastReadFailure(), engine::ReadFailure::Refused);
  EXPECT_FALSE(files.exists(name));
  EXPECT_FALSE(files.keepAside(name));

  EXPECT_EQ(Content(outside), "outside");
  EXPECT_FALSE(fs::exists(engine::Utf8Of(outside) + ".damaged"));
  EXPECT_FALSE(fs::exists(engine::Utf8Of(outside) + ".tmp"));
  EXPECT_TRUE(log.contains("not a name inside the data directory"));
}

// The last name needs its explicit length of 22: 8 characters, a zero byte and 13 more. Built from
// the bare literal, the string would end at the zero byte and become the acceptable "/save.gd".
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values("/../secret", "/sub/../../secret", "/..", "/{outside}",
                                           "secret", "/", "",
                                           std::string("/save.gd\0/../../secret", 22)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "Name" + std::to_string(info.index);
                         });

TEST_F(DataFolderTest, NamesInsideTheFolderAreWrittenThere) {
  // The dots in "/a..b" are part of a name and no step to a parent; "/sub" does not exist yet, so
  // the write has to create it.
  for (const std::string name : {"/save.gd", "/sub/prefs.json", "/a..b"}) {
    ASSERT_TRUE(files.write(name, "saved")) << name;
    // The leading slash is cut off because joining an absolute path onto data would drop data from
    // the result.
    EXPECT_EQ(Content(data / name.substr(1)), "saved") << name;
    EXPECT_EQ(files.read(name).value_or(""), "saved") << name;
  }
}

// A durable write flushes the file before it takes the place of the previous one, and then
// flushes the folder that holds it.
struct FlushCase {
  const char* name;
  // Counted from 1 once the fault is armed: 1 is the flush of the file, 2 that of its folder.
  int failingFlush;
  bool written;
  const char* loggedBefore;  // the log line around the file's path
  const char* loggedAfter;
};

void PrintTo(const FlushCase& c, std::ostream* out) {
  *out << c.name;
}

class DurableWrite : public DataFolderTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(DurableWrite, AFailedFlushOfTheFileKeepsThePreviousOne) {
  const FlushCase& c = GetParam();
  ASSERT_TRUE(files.write("/save.gd", "old"));
  engine::DurableWrites durable(files);
  files.injectFault(FileFault::SyncFails, c.failingFlush);

  EXPECT_EQ(files.write("/save.gd", "new"), c.written);

  EXPECT_TRUE(files.faultStruck());
  // By the second flush the new file has already taken the old one's place, so the write still
  // reports success.
  EXPECT_EQ(Content(data / "save.gd"), c.written ? "new" : "old");
  EXPECT_FALSE(fs::exists(data / "save.gd.tmp"));
  const std::string logged = c.loggedBefore + engine::Utf8Of(data / "save.gd") + c.loggedAfter;
  EXPECT_TRUE(log.contains(logged)) << logged;
}

INSTANTIATE_TEST_SUITE_P(Flushes, DurableWrite,
                         ::testing::Values(FlushCase{"File", 1, false, "cannot save ", ": "},
                                           FlushCase{"Folder", 2, true, "saved ",
                                                     " but could not flush its folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, AnOrdinaryWriteFlushesNothing) {
  // The fault waits for the first flush, so its staying unstruck proves that none took place.
  files.injectFault(FileFault::SyncFails, 1);
  EXPECT_TRUE(files.write("/save.gd", "new"));
  EXPECT_FALSE(files.faultStruck());
}

}  // namespace
