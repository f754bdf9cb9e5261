#include "engine/os_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "engine/windows/system_error.h"

namespace engine::os {
namespace {

// A sharing violation (a virus scanner or an indexer holding the file) usually passes quickly.
constexpr int kReplaceAttempts = 20;
constexpr DWORD kReplacePauseMs = 25;

// A descriptor of the C runtime for a handle; the handle is closed when that fails.
int descriptorOf(HANDLE handle, int flags) {
  if (handle == INVALID_HANDLE_VALUE) return FailWithLastError();
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    errno = EMFILE;
  }
  return fd;
}

}  // namespace

Entry EntryAt(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return {true, (attributes & kNotAFile) == 0, 0};
}

bool SetMode(int, unsigned) {
  return true;
}

int OpenForReading(const std::filesystem::path& path) {
  // Others may read, replace or remove the file meanwhile, as on POSIX.
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  return descriptorOf(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr),
                      _O_RDONLY);
}

int CreateNew(const std::filesystem::path& path) {
  // CREATE_NEW makes the name ours alone; a reparse point at it is opened as itself, never
  // followed, and a handle that still turns out to be one is refused.
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      CloseHandle(handle);
      errno = ELOOP;
      return -1;
    }
  }
  return descriptorOf(handle, _O_WRONLY);
}

bool RegularFileSize(int fd, std::uintmax_t& size) {
  struct _stat64 info {};
  if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) return false;
  size = static_cast<std::uintmax_t>(info.st_size);
  return true;
}

ssize_t ReadSome(int fd, char* into, std::size_t size) {
  return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

ssize_t WriteSome(int fd, const char* from, std::size_t size) {
  return _write(fd, from, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

bool Close(int fd) {
  return _close(fd) == 0;
}

bool Flush(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) return FailWithLastError() == 0;
  return true;
}

// A replace written through is durable with its folder's entry: nothing more to flush.
bool FlushFolder(const std::filesystem::path&) {
  return true;
}

bool RemoveFile(const std::filesystem::path& path) {
  return DeleteFileW(path.c_str()) || FailWithLastError() == 0;
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION || attempt == kReplaceAttempts) {
      errno = ErrnoOf(error);
      return false;
    }
    Sleep(kReplacePauseMs);
  }
}

}  // namespace engine::os
