#pragma once
#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>

// The system's calls behind engine::Files, one implementation for each kind of system
// (engine/posix, engine/windows). Files are C runtime descriptors; a failure sets errno to the
// matching POSIX error, so the callers and their messages are the same everywhere.
namespace engine::os {

// What is at a name, a link not followed.
struct Entry {
  bool present = false;
  bool regularFile = false;
  unsigned mode = 0;  // the POSIX permissions (none on Windows)
};
Entry EntryAt(const std::filesystem::path& path);
// Gives an open file the POSIX permissions (nothing to do on Windows); false when refused.
bool SetMode(int fd, unsigned mode);

// Opens an existing file for reading, through a link; a pipe at the name never blocks.
int OpenForReading(const std::filesystem::path& path);
// Creates a new file for writing; fails (EEXIST) when anything, a link too, has the name.
int CreateNew(const std::filesystem::path& path);
// Whether the open file is a regular file (setting its size) rather than a folder or a device.
bool RegularFileSize(int fd, std::uintmax_t& size);
ssize_t ReadSome(int fd, char* into, std::size_t size);
ssize_t WriteSome(int fd, const char* from, std::size_t size);
// False when the close reports a failed write.
bool Close(int fd);
// Makes the file's content durable.
bool Flush(int fd);
// Makes the names in a folder durable.
bool FlushFolder(const std::filesystem::path& folder);
// Removes a file (a link itself, not what it leads to); false (errno set) when that fails.
bool RemoveFile(const std::filesystem::path& path);
// Puts from in the place of to, atomically, replacing what was there.
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine::os
