#include "engine/files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kMaxAsideCopies = 1000;

std::string errorText(int error) { return std::strerror(error); }

// Owns an open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reports a failed write.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& content) {
  const char* next = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Reads at most maxBytes + 1 bytes, so a file that grew past the limit is noticed.
bool readUpTo(int fd, std::size_t maxBytes, std::string& content) {
  char chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    content.append(chunk, static_cast<size_t>(got));
    if (content.size() > maxBytes) return true;
  }
}

bool syncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

bool isPresent(const std::filesystem::path& p) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ignored));
}

std::string asideSuffix(int copy) {
  return copy == 1 ? ".damaged" : ".damaged-" + std::to_string(copy);
}

}  // namespace

Files::Files(std::filesystem::path dataDir, Log& log) : log_(log), dataDir_(std::move(dataDir)) {}

std::filesystem::path Files::pathOf(const std::string& name) const {
  if (name.size() < 2 || name[0] != '/' || name.find('\0') != std::string::npos) return {};
  const std::filesystem::path relative(name.substr(1));
  if (relative.has_root_path()) return {};
  for (const auto& part : relative)
    if (part == "..") return {};
  return dataDir_ / relative;
}

std::filesystem::path Files::resolve(const std::string& name, const char* action) const {
  auto p = pathOf(name);
  if (p.empty()) log_.error(std::string("refused to ") + action + " \"" + name + "\": not a name inside the data directory");
  return p;
}

bool Files::exists(const std::string& name) const {
  const auto p = pathOf(name);
  return !p.empty() && isPresent(p);
}

std::optional<std::string> Files::read(const std::string& name, std::size_t maxBytes) const {
  const auto p = resolve(name, "read");
  if (p.empty()) return std::nullopt;
  // Non-blocking, so a pipe planted under the name cannot stall the game.
  Descriptor fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno != ENOENT) log_.error("cannot read " + name + ": " + errorText(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    log_.error("cannot read " + name + ": not a regular file");
    return std::nullopt;
  }
  const auto tooLarge = [&] {
    log_.error("cannot read " + name + ": larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  std::string content;
  content.reserve(static_cast<size_t>(info.st_size));
  if (!readUpTo(fd.get(), maxBytes, content)) {
    log_.error("cannot read " + name + ": " + errorText(errno));
    return std::nullopt;
  }
  if (content.size() > maxBytes) return tooLarge();
  return content;
}

bool Files::write(const std::string& name, const std::string& content) {
  const auto p = resolve(name, "write");
  if (p.empty()) return false;
  const auto fail = [&](int error) {
    log_.error("cannot save " + name + ": " + errorText(error) + "; the previous file is kept");
    return false;
  };
  std::error_code ignored;
  std::filesystem::create_directories(p.parent_path(), ignored);
  const std::string temp = p.native() + ".tmp";
  Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) return fail(errno);
  if (!writeAll(fd.get(), content) || (durable_ && ::fsync(fd.get()) != 0) || !fd.close() ||
      ::rename(temp.c_str(), p.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return fail(error);
  }
  if (durable_ && !syncFolder(p.parent_path()))
    log_.warning("saved " + name + " but could not flush its folder: " + errorText(errno));
  return true;
}

bool Files::keepAside(const std::string& name, const std::string& reason) {
  const auto p = resolve(name, "move aside");
  if (p.empty()) return false;
  for (int copy = 1; copy <= kMaxAsideCopies; ++copy) {
    const std::string suffix = asideSuffix(copy);
    const std::string target = p.native() + suffix;
    if (isPresent(target)) continue;
    if (::rename(p.c_str(), target.c_str()) != 0) {
      log_.error("cannot move " + name + " aside: " + errorText(errno) + " (" + reason + ")");
      return false;
    }
    log_.warning("kept " + name + " aside as " + name + suffix + ": " + reason);
    return true;
  }
  log_.error("cannot move " + name + " aside: no free name left (" + reason + ")");
  return false;
}

}  // namespace engine
