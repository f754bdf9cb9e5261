#include "engine/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Never through a link; non-blocking, so a pipe planted under the name cannot stall the start.
constexpr int kOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
// What OpenLockFile says when the folder is read-only and holds no lock file.
constexpr const char* kNoFileHere = "";

int Flock(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

std::string WhyUnusable(int error) {
  switch (error) {
    case ELOOP:
      return "it is a link";
    case EISDIR:
      return "it is a folder";
    default:
      return std::strerror(error);
  }
}

// Opens the lock file, creating it; or tells in `wrong` why the file there cannot be one
// (kNoFileHere when there is none and none can be made).
int OpenLockFile(const std::filesystem::path& file, std::string& wrong) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600);
  // A lock file that is there but not ours to write locks as well when opened for reading.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(file.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) {
    wrong = errno == ENOENT ? kNoFileHere : WhyUnusable(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    wrong = "it is not a regular file";
    return -1;
  }
  return fd;
}

// Clears the name for a new lock file: a folder goes aside with what it holds; anything else
// (a link, a pipe, a file no one may open) is removed, since a lock file holds nothing.
bool ClearLockFile(const std::filesystem::path& file, std::string& why) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return errno == ENOENT;
  const std::string aside = file.native() + ".damaged";
  const int result =
      S_ISDIR(info.st_mode) ? ::rename(file.c_str(), aside.c_str()) : ::unlink(file.c_str());
  if (result != 0) why = std::strerror(errno);
  return result == 0;
}

// Locks the folder itself while its lock file is looked at and replaced, so two copies starting
// at once never both replace it and each lock a file of its own.
class FolderGuard {
 public:
  explicit FolderGuard(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) Flock(fd_, LOCK_EX);
  }
  ~FolderGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;

 private:
  int fd_;
};

const char* const kWhatToDo =
    "\nRemove zoo.lock from the data folder (or make the folder writable for your user) and "
    "start the game again, or give the game another folder with --data-dir.";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto file = folder / kFileName;
  const FolderGuard guard(folder);
  std::string wrong;
  int fd = OpenLockFile(file, wrong);
  const bool writable = ::access(folder.c_str(), W_OK | X_OK) == 0;
  if (fd < 0 && !wrong.empty() && writable) {
    std::string why;
    if (!ClearLockFile(file, why)) {
      problem_ = "The lock file " + file.string() + " cannot be used (" + wrong +
                 ") and cannot be replaced (" + why + ")." + kWhatToDo;
      return;
    }
    replaced_ = wrong;
    fd = OpenLockFile(file, wrong);
  }
  if (fd < 0) {
    readOnlyFolder_ = wrong.empty() && !writable;
    if (readOnlyFolder_)
      problem_ = "the data folder " + folder.string() + " is read-only";
    else
      problem_ = "The lock file " + file.string() + " cannot be used (" +
                 (wrong.empty() ? "it cannot be made" : wrong) + ")" +
                 (writable ? "." : " and the data folder is read-only, so it cannot be replaced.") +
                 kWhatToDo;
    return;
  }
  if (Flock(fd, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    problem_ = heldElsewhere_ ? "another copy of the game is using " + folder.string()
                              : "The data folder " + folder.string() + " cannot be locked (" +
                                    std::strerror(errno) +
                                    ").\nGive the game a folder on a local drive with --data-dir.";
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
