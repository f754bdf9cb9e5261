/*
 * Plants different things where the folder's lock file belongs, takes the lock, and checks whether
 * it is held, done without or refused. A table pairs each plant with its outcome in a writable and
 * in a read-only folder, and one function plays a single case from planting to clean-up. The table
 * runs in a child process as an ordinary user, since root would get past the permissions that the
 * cases rely on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/as_player.h"
#include "engine/folder_lock.h"
#include "engine/headless.h"
#include "engine/utf8_path.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
  Held,     // the lock is taken (the file replaced first when `replaced`)
  GoesOn,   // a read-only folder without a lock file: no lock, and the program may go on
  Refused,  // the start is refused with a message; nothing in the folder changes
};

struct Plant {
  const char* what;
  std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
  Outcome inWritable, inReadOnly;
  bool replaced;  // when the lock is held in a writable folder
};

// Looks at the entry itself without following a link, so a link and the file it points to are told
// apart.
fs::file_type TypeAt(const fs::path& p) {
  return fs::symlink_status(p).type();
}

void ExpectOutcome(const Plant& plant, bool readOnly) {
  engine::TempDir dir, elsewhere;
  const fs::path file = dir.path() / engine::FolderLock::kFileName;
  std::ofstream(elsewhere.path() / "victim") << "the player's";
  plant.make(file, elsewhere.path());
  const fs::file_type before = TypeAt(file);
  // The folder is closed to writing only after planting, because nothing could be created in it
  // afterwards.
  if (readOnly) fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const Outcome expected = readOnly ? plant.inReadOnly : plant.inWritable;
  {
    const engine::FolderLock lock(dir.path());
    EXPECT_EQ(lock.held(), expected == Outcome::Held) << lock.problem();
    EXPECT_EQ(lock.readOnlyFolder(), expected == Outcome::GoesOn);
    EXPECT_FALSE(lock.heldElsewhere());
    // A bare system message of this kind would mislead a player, for example when a dangling link
    // does exist in the folder.
    EXPECT_EQ(lock.problem().find("No such file"), std::string::npos) << lock.problem();
    if (expected == Outcome::Refused) {
      EXPECT_NE(lock.problem().find(engine::Utf8Of(file)), std::string::npos) << lock.problem();
      EXPECT_NE(lock.problem().find("--data-dir"), std::string::npos) << "says what to do";
      EXPECT_EQ(TypeAt(file), before) << "nothing changed";
    }
    if (expected == Outcome::Held) {
      EXPECT_EQ(TypeAt(file), fs::file_type::regular);
      EXPECT_EQ(!lock.replaced().empty(), plant.replaced && !readOnly) << lock.replaced();
      // Taken while the first lock is still alive: had that one locked a file no longer at this
      // path, the second would succeed.
      const engine::FolderLock second(dir.path());
      EXPECT_TRUE(second.heldElsewhere()) << "the lock taken is the one a second copy meets";
    }
  }
  // Write access has to come back before the folder's entries can be deleted by an ordinary user.
  fs::permissions(dir.path(), fs::perms::owner_all);
  // A missing or emptied victim would give end-of-file here instead of the first letter of its
  // text.
  EXPECT_EQ(std::ifstream(elsewhere.path() / "victim").rdbuf()->sgetc(), 't') << "not touched";
}

// In a read-only folder an existing lock file can still be locked, and an absent one is done
// without. The other plants would have to be replaced, which needs write access, so they are
// refused there.
const Plant kPlants[] = {
    {"none", [](const fs::path&, const fs::path&) {}, Outcome::Held, Outcome::GoesOn, false},
    {"a lock file", [](const fs::path& f, const fs::path&) { std::ofstream(f) << ""; },
     Outcome::Held, Outcome::Held, false},
    {"a link to a file",
     [](const fs::path& f, const fs::path& e) { fs::create_symlink(e / "victim", f); },
     Outcome::Held, Outcome::Refused, true},
    {"a dangling link",
     [](const fs::path& f, const fs::path& e) { fs::create_symlink(e / "gone", f); }, Outcome::Held,
     Outcome::Refused, true},
    {"a folder",
     [](const fs::path& f, const fs::path&) {
       // The note keeps the folder from being empty, so a plain removal of an empty folder would
       // not clear the way.
       fs::create_directory(f);
       std::ofstream(f / "note") << "kept";
     },
     Outcome::Held, Outcome::Refused, true},
    {"a pipe", [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0600); }, Outcome::Held,
     Outcome::Refused, true},
    {"an unreadable file",
     [](const fs::path& f, const fs::path&) {
       std::ofstream(f) << "";
       fs::permissions(f, fs::perms::none);
     },
     Outcome::Held, Outcome::Refused, true},
};

TEST(FolderLockTest, EveryKindOfLockFileIsLockedReplacedOrNamedWithWhatToDo) {
  // No folders are handed over because each case creates its own after the switch of user. The
  // child exits with 0 only if no check failed; 1 means failed checks and 2 a failed switch.
  EXPECT_EXIT(RunAsPlayer({},
                          [] {
                            for (const bool readOnly : {false, true})
                              for (const Plant& plant : kPlants) {
                                SCOPED_TRACE(std::string(plant.what) +
                                             (readOnly ? ", read-only folder" : ""));
                                ExpectOutcome(plant, readOnly);
                              }
                          }),
              ::testing::ExitedWithCode(0), "");
}

// A folder in the lock file's place goes aside with what it holds.
TEST(FolderLockTest, AFolderInTheLockFilesPlaceIsKeptAside) {
  engine::TempDir dir;
  const fs::path file = dir.path() / engine::FolderLock::kFileName;
  fs::create_directory(file);
  std::ofstream(file / "note") << "kept";
  const engine::FolderLock lock(dir.path());
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(lock.replaced(), "it is a folder");
  // Finding the note under the new name shows that the folder was moved whole, not emptied and
  // recreated.
  EXPECT_TRUE(fs::exists(dir.path() / "zoo.lock.damaged" / "note"));
}

}  // namespace
