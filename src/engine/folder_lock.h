#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a data folder, held while the object lives, so that two copies of the
// program never play on the same saves. It is an advisory lock on a file in the folder, which
// the system drops when the process ends in any way: a copy that was killed never blocks the
// next start. Where the system keeps no such locks (the browser, whose page lets one tab in),
// taking it always succeeds.
class FolderLock {
 public:
  static constexpr const char* kFileName = "zoo.lock";

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held ("" when it is).
  const std::string& problem() const { return problem_; }
  // Whether another program holds it (rather than the lock file being unusable).
  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
  std::string problem_;
};

}  // namespace engine
