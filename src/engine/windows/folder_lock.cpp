#include "engine/folder_lock.h"

#include <cstring>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include "engine/utf8_path.h"
#include "engine/windows/system_error.h"

namespace engine {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
const char* const kWhatToDo =
    "\nRemove zoo.lock from the data folder (or make the folder writable for your user) and "
    "start the game again, or give the game another folder with --data-dir.";

// Why what has the lock file's name cannot be one ("" when it is a file or nothing).
std::string wrongKind(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return "";
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is a link";
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a folder";
  return "";
}

// Opens the lock file, creating it, never through a link; not handed to programs started later.
HANDLE openLockFile(const std::filesystem::path& file, DWORD& error) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                              OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  // A lock file that is there but not ours to write locks as well when opened for reading.
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
    handle = CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  error = handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  return handle;
}

// Clears the name for a new lock file: a folder goes aside with what it holds; a link is
// removed, since a lock file holds nothing.
bool clearLockFile(const std::filesystem::path& file, std::string& why) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  auto aside = file;
  aside += ".damaged";
  const bool cleared = folder && !link ? MoveFileExW(file.c_str(), aside.c_str(), 0)
                       : folder        ? RemoveDirectoryW(file.c_str())
                                       : DeleteFileW(file.c_str());
  if (!cleared) why = std::strerror(os::ErrnoOf(GetLastError()));
  return cleared;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto file = folder / kFileName;
  const std::string shown = Utf8Of(file);
  if (const std::string wrong = wrongKind(file); !wrong.empty()) {
    std::string why;
    if (!clearLockFile(file, why)) {
      problem_ = "The lock file " + shown + " cannot be used (" + wrong +
                 ") and cannot be replaced (" + why + ")." + kWhatToDo;
      return;
    }
    replaced_ = wrong;
  }
  DWORD error = ERROR_SUCCESS;
  HANDLE handle = openLockFile(file, error);
  if (handle == INVALID_HANDLE_VALUE) {
    readOnlyFolder_ = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
    problem_ = readOnlyFolder_ ? "the data folder " + Utf8Of(folder) + " is read-only"
                               : "The lock file " + shown + " cannot be used (" +
                                     std::strerror(os::ErrnoOf(error)) + ")." + kWhatToDo;
    return;
  }
  // Its first byte, exclusively, failing at once when another program holds it.
  OVERLAPPED at{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    error = GetLastError();
    heldElsewhere_ = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
    problem_ = heldElsewhere_ ? "another copy of the game is using " + Utf8Of(folder)
                              : "The data folder " + Utf8Of(folder) + " cannot be locked (" +
                                    std::strerror(os::ErrnoOf(error)) +
                                    ").\nGive the game a folder on a local drive with --data-dir.";
    CloseHandle(handle);
    return;
  }
  // Kept as a descriptor of the C runtime; closing it, or the end of the process, ends the lock.
  fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
  if (fd_ < 0) {
    problem_ = "The data folder " + Utf8Of(folder) + " cannot be locked (too many open files).";
    CloseHandle(handle);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) _close(fd_);
}

}  // namespace engine
