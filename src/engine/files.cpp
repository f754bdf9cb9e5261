/*
 * Reads and replaces whole files inside one data directory, so that a save either lands completely
 * or leaves the earlier file in place. A write checks its name, fills a temporary file beside the
 * target (stage) and renames it over the target (place); a failure on the way removes the
 * temporary again. The open, read, write, flush and rename steps go through small wrappers that
 * first ask strikes() whether the injected fault hits them. Errors travel in errno from those
 * wrappers to the log line, so it is copied before any cleanup call can overwrite it.
 */
#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>

#include "engine/log.h"
#include "engine/os_files.h"
#include "engine/utf8_path.h"

namespace engine {
namespace {

constexpr int kMaxAsideCopies = 1000;
// Marks a write's temporary file: the target's name, this mark, then random letters.
constexpr const char* kTemporaryMark = ".tmp-";
// isTemporaryOf and removeLeftoverTemporaries both measure names against this length, so after a
// change they no longer recognise temporaries left under the old one.
constexpr int kTemporaryLetters = 8;
constexpr int kTemporaryAttempts = 100;

std::string errorText(int error) {
  return std::strerror(error);
}

// Owns an open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) os::Close(fd_);
  }
  // A copy would close the same descriptor number twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now (if still open); false (errno set) when the close reports a failed write.
  bool close() {
    const int fd = fd_;
    // Cleared before closing, so neither a second close() nor the destructor closes a number that
    // may by then belong to another file.
    fd_ = -1;
    return fd < 0 || os::Close(fd);
  }

 private:
  int fd_;
};

// A name beside the target that no other write uses, so two writers never share a temporary
// file and nothing planted under a fixed name is ever opened.
std::string temporaryName(const std::string& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 draw{std::random_device{}()};
  // Both bounds are inclusive and sizeof counts the terminating zero: 36 letters give a size of
  // 37, so the last index is 35.
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  std::string name = target + kTemporaryMark;
  for (int i = 0; i < kTemporaryLetters; ++i) name += kLetters[letter(draw)];
  return name;
}

bool isTemporaryLetters(std::string_view letters) {
  return letters.size() == kTemporaryLetters &&
         std::all_of(letters.begin(), letters.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool isLink(const std::filesystem::path& p) {
  std::error_code ignored;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(p, ignored));
}

std::string danglingLinkText(const std::filesystem::path& link) {
  std::error_code ignored;
  return "it is a link to " + Utf8Of(std::filesystem::read_symlink(link, ignored)) +
         ", which does not exist";
}

// Looks at the entry itself without following it, so a link that leads nowhere counts as present.
bool isPresent(const std::filesystem::path& p) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ignored));
}

}  // namespace

std::string Files::asideName(const std::string& name, int copy) {
  // The first copy of "save.gd" becomes "save.gd.damaged", the second "save.gd.damaged-2".
  return name + (copy == 1 ? ".damaged" : ".damaged-" + std::to_string(copy));
}

Files::Files(std::filesystem::path dataDir, Log& log) : log_(log), dataDir_(std::move(dataDir)) {}

std::filesystem::path Files::pathOf(const std::string& name) const {
  // The shortest accepted name is a slash and one character. A zero byte is refused because a
  // system call would take the name as ending there.
  if (name.size() < 2 || name[0] != '/' || name.find('\0') != std::string::npos) return {};
  const std::filesystem::path relative(name.substr(1));
  // "//etc/x" still starts with a slash once the first is cut off, and joining such a path would
  // replace dataDir_ instead of extending it.
  if (relative.has_root_path()) return {};
  // Compares whole parts, so "/a..b" passes while "/a/../b" is refused.
  for (const auto& part : relative)
    if (part == "..") return {};
  return dataDir_ / relative;
}

std::string Files::shownName(const std::string& name) const {
  const auto p = pathOf(name);
  return p.empty() ? name : Utf8Of(p);
}

std::filesystem::path Files::resolve(const std::string& name, const char* action) const {
  auto p = pathOf(name);
  if (p.empty())
    log_.error(std::string("refused to ") + action + " \"" + name +
               "\": not a name inside the data directory");
  return p;
}

bool Files::exists(const std::string& name) const {
  const auto p = pathOf(name);
  return !p.empty() && isPresent(p);
}

std::optional<std::string> Files::read(const std::string& name, std::size_t maxBytes) const {
  ReadFailure& why = lastReadFailure_;
  // Reset first, so the outcome of an earlier read cannot be taken for this one's.
  why = ReadFailure::None;
  lastReadProblem_.clear();
  // Records the reason and text for the caller. A missing file is recorded too, but not logged.
  const auto fail = [&](ReadFailure reason, const std::string& text) {
    why = reason;
    lastReadProblem_ = text;
    if (reason != ReadFailure::Missing) log_.error("cannot read " + shownName(name) + ": " + text);
    return std::nullopt;
  };
  const auto p = resolve(name, "read");
  if (p.empty()) {
    // Set directly rather than through fail, because resolve has already logged the refusal.
    why = ReadFailure::Refused;
    return std::nullopt;
  }
  // Non-blocking, so a pipe planted under the name cannot stall the game. A link is followed.
  Descriptor fd(openForReading(p));
  if (fd.get() < 0) {
    // Copied now, since isLink makes system calls of its own.
    const int error = errno;
    // A link that leads nowhere is not a missing file: what it led to may come back.
    if (error == ENOENT && isLink(p)) return fail(ReadFailure::Error, danglingLinkText(p));
    // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
    return fail(error == ENOENT || error == ENOTDIR ? ReadFailure::Missing : ReadFailure::Error,
                errorText(error));
  }
  std::uintmax_t size = 0;
  // Asks the open descriptor, not the path, so the answer concerns the very file that is read
  // below.
  if (!os::RegularFileSize(fd.get(), size))
    return fail(ReadFailure::NotAFile, "not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  // Checked before reserving, so an oversized file costs no memory.
  if (size > maxBytes) return fail(ReadFailure::TooLarge, tooLarge);
  std::string content;
  content.reserve(static_cast<size_t>(size));
  if (!readUpTo(fd.get(), maxBytes, content)) return fail(ReadFailure::Error, errorText(errno));
  if (content.size() > maxBytes) return fail(ReadFailure::TooLarge, tooLarge);
  return content;
}

std::optional<Files::Staged> Files::stage(const std::string& name, const std::string& content,
                                          AtLink atLink) {
  const auto named = resolve(name, "write");
  if (named.empty()) return std::nullopt;
  std::error_code linkError;
  const bool through = atLink == AtLink::WriteThrough && isLink(named);
  // Follows the whole chain of links. On a dangling link or a loop it sets linkError and p is
  // empty, so p must not be used until linkError has been checked.
  const auto p = through ? std::filesystem::canonical(named, linkError) : named;
  // Written through, p is the file the link leads to; replaced, a link is what goes.
  const os::Entry before = linkError ? os::Entry{} : os::EntryAt(p);
  const bool hadFile = before.present;
  // Reports through report(), so the same refusal repeated is logged once, and mentions a previous
  // file only if there was one.
  const auto refuse = [&](const std::string& why) {
    report(name, "cannot save " + shownName(name) + ": " + why +
                     (hadFile ? "; the previous file is kept" : ""));
    return std::nullopt;
  };
  if (refuseWrites_) return refuse("the data folder is read-only");
  if (linkError)
    return refuse(linkError.value() == ENOENT ? danglingLinkText(named) : linkError.message());
  std::error_code ignored;
  // Its error can be ignored: without the folder, creating the temporary file fails just below and
  // that error is reported.
  std::filesystem::create_directories(p.parent_path(), ignored);
  Staged staged{name, {}, Utf8Of(p)};
  Descriptor fd(openTemporary(staged.target, staged.temp));
  if (fd.get() < 0) return refuse(errorText(errno));
  // Best effort: a file the player made private stays so, but the content matters more.
  if (before.regularFile) (void)os::SetMode(fd.get(), before.mode);
  // Stops at the first step that fails, so errno belongs to that step. Closing comes before the
  // rename because it can still report a failed write.
  if (!writeAll(fd.get(), content) || (durable_ && !sync(fd.get())) || !fd.close()) {
    const int error = errno;
    fd.close();  // an open file cannot be removed everywhere
    os::RemoveFile(PathFromUtf8(staged.temp));
    return refuse(errorText(error));
  }
  return staged;
}

bool Files::place(const Staged& staged) {
  if (!renameFile(PathFromUtf8(staged.temp), PathFromUtf8(staged.target))) return false;
  // After a success the next failure is logged again, even with the same text as before.
  lastFailure_.erase(staged.name);
  // The new content is already in place, so a failed folder flush is logged but the save still
  // counts as done.
  if (durable_ && !syncFolder(PathFromUtf8(staged.target).parent_path()))
    report(staged.name, "saved " + shownName(staged.name) +
                            " but could not flush its folder: " + errorText(errno));
  return true;
}

void Files::discard(const std::vector<Staged>& staged) {
  for (const Staged& s : staged) os::RemoveFile(PathFromUtf8(s.temp));
}

bool Files::write(const std::string& name, const std::string& content, AtLink atLink) {
  const auto staged = stage(name, content, atLink);
  if (!staged) return false;
  if (place(*staged)) {
    ++changes_;
    return true;
  }
  // Taken before discard, whose removal may change errno.
  const int error = errno;
  discard({*staged});
  report(name, "cannot save " + shownName(name) + ": " + errorText(error) +
                   "; the previous file is kept");
  return false;
}

bool Files::removeFile(const std::string& name) {
  const auto p = resolve(name, "remove");
  // A file that was not there counts as removed.
  return !p.empty() && (os::RemoveFile(p) || errno == ENOENT);
}

bool Files::isTemporaryOf(const std::string& temp, const std::string& target) {
  const std::string prefix = target + kTemporaryMark;
  // For target "save.gd" the prefix "save.gd.tmp-" has 12 characters, and "save.gd.tmp-ab12cd34"
  // leaves the 8 letters to check. A temp shorter than the prefix fails the comparison, so substr
  // stays in range.
  return !target.empty() && temp.compare(0, prefix.size(), prefix) == 0 &&
         isTemporaryLetters(std::string_view(temp).substr(prefix.size()));
}

int Files::removeLeftoverTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened yields no entries, and the result is 0. Subfolders are not
  // entered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = Utf8Of(entry.path().filename());
    // The last mark counts, with a target name before it and exactly 13 characters from it to the
    // end: 5 for the mark and 8 letters.
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0 ||
        name.size() - mark != std::strlen(kTemporaryMark) + kTemporaryLetters)
      continue;
    std::error_code ignored;
    removed += std::filesystem::remove(entry.path(), ignored) ? 1 : 0;
  }
  return removed;
}

bool Files::keepAside(const std::string& name, const std::string& reason) {
  const auto p = resolve(name, "move aside");
  if (p.empty()) return false;
  if (refuseWrites_) {
    log_.error("cannot move " + shownName(name) + " aside: the data folder is read-only (" +
               reason + ")");
    return false;
  }
  // With ".damaged" and ".damaged-2" taken, the file goes to ".damaged-3". Only a taken name leads
  // to the next number; a failed rename ends the search.
  for (int copy = 1; copy <= kMaxAsideCopies; ++copy) {
    const auto target = PathFromUtf8(asideName(Utf8Of(p), copy));
    if (isPresent(target)) continue;
    if (!renameFile(p, target)) {
      log_.error("cannot move " + shownName(name) + " aside: " + errorText(errno) + " (" + reason +
                 ")");
      return false;
    }
    log_.warning("kept " + shownName(name) + " aside as " + asideName(shownName(name), copy) +
                 ": " + reason);
    ++changes_;
    return true;
  }
  log_.error("cannot move " + shownName(name) + " aside: no free name left (" + reason + ")");
  return false;
}

void Files::report(const std::string& name, const std::string& line) const {
  // Only the latest line per name is remembered: failures A, A, B, A log A, B, A. A new name
  // starts with an empty line, so its first failure is logged.
  auto& last = lastFailure_[name];
  if (last == line) return;
  last = line;
  log_.error(line);
}

void Files::injectFault(FileFault fault, int nth) {
  fault_ = Fault{fault, nth};
}

// Needs an injected fault; strikes() checks that first.
bool Files::counts(Call call) const {
  switch (fault_->kind) {
    case FileFault::OpenFails:
      return call == Call::Open || call == Call::OpenForWrite;
    case FileFault::ReadFails:
      return call == Call::Read;
    case FileFault::WriteFails:
    case FileFault::ShortWrite:
    case FileFault::DiskFull:
      return call == Call::Write;
    case FileFault::SyncFails:
      return call == Call::Sync;
    case FileFault::RenameFails:
      return call == Call::Rename;
    case FileFault::ReadOnly:
      // Renames count only once the fault has struck, so nth refers to opens for writing alone.
      return call == Call::OpenForWrite || (fault_->struck && call == Call::Rename);
  }
  return false;
}

bool Files::strikes(Call call) const {
  if (!fault_ || !counts(call)) return false;
  if (fault_->struck) {
    // Other kinds strike once, while a read-only folder stays read-only until the fault is cleared
    // or replaced.
    if (fault_->kind != FileFault::ReadOnly) return false;
    errno = EROFS;
    return true;
  }
  // With nth = 3 the count goes 2, 1, 0: two calls pass and the third strikes.
  if (--fault_->left > 0) return false;
  fault_->struck = true;
  switch (fault_->kind) {
    case FileFault::OpenFails:
      errno = EACCES;
      break;
    case FileFault::ReadOnly:
      errno = EROFS;
      break;
    default:
      errno = EIO;
  }
  return true;
}

int Files::openForReading(const std::filesystem::path& path) const {
  if (strikes(Call::Open)) return -1;
  return os::OpenForReading(path);
}

int Files::openTemporary(const std::string& target, std::string& temp) const {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temp = temporaryName(target);
    const int fd = strikes(Call::OpenForWrite) ? -1 : os::CreateNew(PathFromUtf8(temp));
    // Only a name already taken is worth another draw; other errors return at once. When the
    // attempts run out, errno is still EEXIST for the caller to report.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

ssize_t Files::readSome(int fd, char* into, std::size_t size) const {
  if (strikes(Call::Read)) return -1;
  return os::ReadSome(fd, into, size);
}

ssize_t Files::writeSome(int fd, const char* from, std::size_t size) {
  // Comes before strikes(), which no longer fires for a fault that has struck.
  if (fault_ && fault_->failNextWrite) {
    fault_->failNextWrite = false;
    errno = ENOSPC;
    return -1;
  }
  if (!strikes(Call::Write)) return os::WriteSome(fd, from, size);
  if (fault_->kind == FileFault::WriteFails) return -1;
  // A short write takes part of the bytes; a filling disk then refuses the rest.
  fault_->failNextWrite = fault_->kind == FileFault::DiskFull;
  // Half the bytes, rounded down but at least one: 5 gives 2, and 1 gives 1. writeAll then
  // continues with the rest.
  return os::WriteSome(fd, from, std::max<std::size_t>(1, size / 2));
}

bool Files::writeAll(int fd, const std::string& content) {
  const char* next = content.data();
  size_t left = content.size();
  // Empty content makes no write call and leaves an empty file.
  while (left > 0) {
    const ssize_t written = writeSome(fd, next, left);
    if (written < 0) {
      // An interrupted call wrote nothing, so it is repeated from the same position.
      if (errno == EINTR) continue;
      return false;
    }
    next += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Reads at most maxBytes + 1 bytes, so a file that grew past the limit is noticed.
bool Files::readUpTo(int fd, std::size_t maxBytes, std::string& content) const {
  char chunk[16384];
  for (;;) {
    const ssize_t got = readSome(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    content.append(chunk, static_cast<size_t>(got));
    // Also a success here: the caller recognises the excess by the content's size.
    if (content.size() > maxBytes) return true;
  }
}

bool Files::sync(int fd) {
  return !strikes(Call::Sync) && os::Flush(fd);
}

// Shares its count with sync(): in a durable write the first Sync call is the file's, which fails
// the save, and the second the folder's, which does not.
bool Files::syncFolder(const std::filesystem::path& folder) {
  return !strikes(Call::Sync) && os::FlushFolder(folder);
}

bool Files::renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A simulated failure skips the real rename, so both files stay as they were.
  return !strikes(Call::Rename) && os::Replace(from, to);
}

}  // namespace engine
