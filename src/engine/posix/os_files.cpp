/*
 * Wraps single POSIX file calls and turns their results into plain values, so a caller can create
 * a file, write it, flush it, rename it over another and then flush the folder.
 */
#include "engine/os_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::os {

Entry EntryAt(const std::filesystem::path& path) {
  struct stat info {};
  // lstat looks at a link itself, so a link counts as existing but not as a regular file.
  if (::lstat(path.c_str(), &info) != 0) return {};
  return {true, S_ISREG(info.st_mode), static_cast<unsigned>(info.st_mode & 07777)};
}

bool SetMode(int fd, unsigned mode) {
  return ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
}

int OpenForReading(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open of a pipe without a writer from waiting; RegularFileSize can then
  // refuse it by its descriptor.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

int CreateNew(const std::filesystem::path& path) {
  // O_EXCL makes the name ours alone; O_NOFOLLOW refuses a link even then.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool RegularFileSize(int fd, std::uintmax_t& size) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size = static_cast<std::uintmax_t>(info.st_size);
  return true;
}

ssize_t ReadSome(int fd, char* into, std::size_t size) {
  return ::read(fd, into, size);
}

ssize_t WriteSome(int fd, const char* from, std::size_t size) {
  return ::write(fd, from, size);
}

bool Close(int fd) {
  return ::close(fd) == 0;
}

bool Flush(int fd) {
  return ::fsync(fd) == 0;
}

bool FlushFolder(const std::filesystem::path& folder) {
  // Syncing the folder makes new and renamed names in it last, which syncing a file alone need not
  // do.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed;
}

bool RemoveFile(const std::filesystem::path& path) {
  return ::unlink(path.c_str()) == 0;
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine::os
