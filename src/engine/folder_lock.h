#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a data folder, held while the object lives, so that two copies of the
// program never play on the same saves. It is an advisory lock on a file in the folder, which
// the system drops when the process ends in any way: a copy that was killed never blocks the
// next start. Where the system keeps no such locks (the browser, whose page lets one tab in),
// taking it always succeeds.
//
// A lock file that cannot be one (a link, a folder, a pipe, a file no one may open) is replaced
// when the folder is writable; a folder is kept aside as zoo.lock.damaged. Only a read-only
// folder without a lock file goes without the lock: no copy can save there.
class FolderLock {
 public:
  static constexpr const char* kFileName = "zoo.lock";

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Whether another program holds it.
  bool heldElsewhere() const { return heldElsewhere_; }
  // Whether it is not held because the folder is read-only and has no lock file: the program
  // may then go on, writing nothing.
  bool readOnlyFolder() const { return readOnlyFolder_; }
  // Why the lock is not held ("" when it is), as a message for the player that says what to do.
  const std::string& problem() const { return problem_; }
  // What was wrong with a lock file that was replaced ("" when none was).
  const std::string& replaced() const { return replaced_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
  bool readOnlyFolder_ = false;
  std::string problem_;
  std::string replaced_;
};

}  // namespace engine
