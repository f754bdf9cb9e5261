/*
 * Opens a lock file in the folder and takes an exclusive flock on it without waiting. The
 * descriptor stays open for the object's life, since closing it releases the lock.
 */
#include "engine/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A lock file that is there but not ours to write locks as well when opened for reading.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK; other errors mean locking
    // itself failed.
    heldElsewhere_ = errno == EWOULDBLOCK;
    problem_ = heldElsewhere_ ? "another copy of the game is using " + folder.string()
                              : "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  // Set only after locking succeeds, so held() is false on the failure paths.
  fd_ = fd;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
