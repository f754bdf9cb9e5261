#pragma once
#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/saving.h"

namespace engine {

class Log;

// Failures the file layer can be told to simulate, so tests can step through every system
// call of a save or a load and see that the game survives each one.
enum class FileFault {
  OpenFails,    // open() fails (permission denied)
  ReadFails,    // read() fails (I/O error)
  WriteFails,   // write() fails (I/O error)
  ShortWrite,   // write() takes only part of the bytes; later calls take the rest
  DiskFull,     // write() takes part of the bytes, then the next write fails (no space)
  SyncFails,    // fsync() fails (I/O error)
  RenameFails,  // rename() fails (I/O error)
  ReadOnly,     // from that open for writing on, every open for writing and rename fails
};

// Why a read gave nothing.
enum class ReadFailure { None, Missing, Refused, TooLarge, NotAFile, Error };
// The file is there but cannot be one of ours: it should be kept aside.
inline bool IsUnusableFile(ReadFailure f) {
  return f == ReadFailure::TooLarge || f == ReadFailure::NotAFile;
}
// Only the reading failed (an I/O error, a refused name); the file may be fine next time.
inline bool IsFailedRead(ReadFailure f) {
  return f == ReadFailure::Refused || f == ReadFailure::Error;
}

// One file's new content in a commit.
struct FileChange {
  std::string name;
  std::string content;
};

// Whole-file access inside the data directory. Writes are atomic: the content goes to a new
// temporary file in the same folder (a fresh name for every write, created exclusively, never
// through a link), which is closed and then renamed over the target, so a crash leaves either
// the old or the new file, never a torn one.
class Files {
 public:
  Files(std::filesystem::path dataDir, Log& log);
  virtual ~Files() = default;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  // name starts with a slash, as in "/save.gd"; it is resolved inside the data directory.
  // Names that could lead outside it (a ".." part, no leading slash, nothing after it) are
  // refused: pathOf gives an empty path and every operation below fails with a log line.
  std::filesystem::path pathOf(const std::string& name) const;
  // The file as the player finds it, for messages: its path, or the name itself when refused.
  std::string shownName(const std::string& name) const;

  // Files larger than this are not read unless a caller asks for more.
  static constexpr std::size_t kDefaultMaxRead = 16 << 20;

  virtual bool exists(const std::string& name) const;
  // Empty when the file is missing (silently), unreadable or larger than maxBytes (logged);
  // lastReadFailure then tells which. A link is read through; one that leads nowhere is an
  // unreadable file (Error), not a missing one.
  virtual std::optional<std::string> read(const std::string& name,
                                          std::size_t maxBytes = kDefaultMaxRead) const;
  // Why the last read gave nothing (None after a read that gave content).
  ReadFailure lastReadFailure() const { return lastReadFailure_; }
  // What was wrong with the last read, as its log line says it ("Permission denied").
  const std::string& lastReadProblem() const { return lastReadProblem_; }
  // What a write does where its name is a link.
  enum class AtLink {
    Replace,       // the link gives way to the new file; what it led to is not touched
    WriteThrough,  // the link stays and the file it leads to is replaced (the player's records)
  };
  // False (and a log line) when the write fails; the previous file is then left whole. The
  // same failure of the same file again is not logged again until a write of it succeeds.
  // A file replaced keeps its permissions. Written through, a link is followed to the file it
  // leads to, replaced atomically in its own folder; a link that leads nowhere (or into a loop)
  // is not written through.
  virtual bool write(const std::string& name, const std::string& content,
                     AtLink atLink = AtLink::Replace);
  // Writes several files (the player's records, written through their links) as one: after a
  // kill at any instant the next start finds all of them new or all of them as they were. Each
  // content goes to its temporary file first; then an intent journal (kJournal, written
  // atomically, never through a link) lists the renames, which follow; the journal goes once
  // they are done. A start finishes the renames of a journal it finds (finishCommit), under
  // the folder lock, before anything is read. One change is a plain write. False (and the
  // files as they were) when a file could not be prepared or the journal not written.
  virtual bool commit(const std::vector<FileChange>& changes);
  // Finishes the commit whose journal is in the folder, if any. False when a journal remains
  // (a rename failed): the files would then mix two commits, so nothing may be written or
  // trusted until it is finished.
  bool finishCommit();
  static constexpr const char* kJournal = "/commit.journal";
  // Renames a damaged file to name + ".damaged" (or ".damaged-2", "-3" ... when that is taken)
  // so it is never overwritten, and logs one line with the reason. False when it cannot be moved.
  virtual bool keepAside(const std::string& name, const std::string& reason = "it is damaged");

  // Removes from a folder the temporary files of writes that never finished (a copy killed
  // mid-write); returns how many. Only safe while no other program writes there (FolderLock).
  static int removeLeftoverTemporaries(const std::filesystem::path& folder);

  // From now on nothing is written or moved aside, each refused file logged once: the program
  // plays on a read-only data folder without the folder lock.
  void refuseWrites() { refuseWrites_ = true; }

  // When set, writes also fsync the file and then its folder, so the content survives a power
  // cut (used for the saves on pause, focus lost and quit; see DurableWrites).
  void setDurable(bool durable) { durable_ = durable; }
  bool durable() const { return durable_; }

  // The one owner of the saves written to these files (see Saving); the weak one tells whether
  // the files still exist.
  Saving& saving() { return *saving_; }
  std::weak_ptr<Saving> savingWhileAlive() const { return saving_; }

  // How many files were written or kept aside so far: a copy of the data folder (the browser's)
  // is brought up to date when it changes.
  int changes() const { return changes_; }

  // Test seam: the nth call (from 1, counted from now) of the system call the fault concerns
  // fails as the fault says. One fault at a time; injecting replaces the previous one.
  void injectFault(FileFault fault, int nth);
  void clearFault() { fault_.reset(); }
  // Whether the injected fault has struck.
  bool faultStruck() const { return fault_ && fault_->struck; }

 protected:
  // The name a damaged file is kept aside under, for the nth copy of it (from 1): earlier copies
  // are never overwritten.
  static std::string asideName(const std::string& name, int copy);

  Log& log_;

 private:
  // A file's content in its temporary file, ready to be renamed over the file.
  struct Staged {
    std::string name;
    std::string temp;
    std::string target;  // the file a link leads to, written through
  };
  enum class Call { Open, OpenForWrite, Read, Write, Sync, Rename };
  struct Fault {
    FileFault kind;
    int left;  // calls of its kind until it strikes
    bool struck = false;
    bool failNextWrite = false;  // a disk that just filled up
  };

  // pathOf, with a log line when the name is refused.
  std::filesystem::path resolve(const std::string& name, const char* action) const;
  // Whether the fault strikes this call; sets errno to the simulated error when the call fails.
  bool strikes(Call call) const;
  bool counts(Call call) const;
  int openForReading(const std::filesystem::path& path) const;
  // The content in a new temporary file beside the file (logged when that fails).
  std::optional<Staged> stage(const std::string& name, const std::string& content, AtLink atLink);
  // Renames a staged file over its target; false (errno set) when that fails.
  bool place(const Staged& staged);
  void discard(const std::vector<Staged>& staged);
  // Removes a file of the data folder; true when it is gone.
  bool removeFile(const std::string& name);
  // Whether temp is a name a write of target gives its temporary file.
  static bool isTemporaryOf(const std::string& temp, const std::string& target);
  // The renames of the journal's text, done; false when one failed.
  bool replay(const std::string& journal);
  // Creates a new temporary file beside target under a fresh name (into temp).
  int openTemporary(const std::string& target, std::string& temp) const;
  ssize_t readSome(int fd, char* into, std::size_t size) const;
  ssize_t writeSome(int fd, const char* from, std::size_t size);
  bool writeAll(int fd, const std::string& content);
  bool readUpTo(int fd, std::size_t maxBytes, std::string& content) const;
  bool sync(int fd);
  bool syncFolder(const std::filesystem::path& folder);
  bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
  // Logs a failure unless it is the one last logged for that name.
  void report(const std::string& name, const std::string& line) const;

  std::filesystem::path dataDir_;
  std::shared_ptr<Saving> saving_ = std::make_shared<Saving>(*this);
  bool durable_ = false;
  bool refuseWrites_ = false;
  int changes_ = 0;
  mutable std::optional<Fault> fault_;
  mutable ReadFailure lastReadFailure_ = ReadFailure::None;
  mutable std::string lastReadProblem_;
  mutable std::map<std::string, std::string> lastFailure_;
};

// Makes the writes in its scope durable, restoring the previous setting after. The saves held
// back by then are written before it ends, so they are durable too.
class DurableWrites {
 public:
  explicit DurableWrites(Files& files) : files_(files), was_(files.durable()) {
    files.setDurable(true);
  }
  ~DurableWrites() {
    files_.saving().commit();
    files_.setDurable(was_);
  }
  DurableWrites(const DurableWrites&) = delete;
  DurableWrites& operator=(const DurableWrites&) = delete;

 private:
  Files& files_;
  bool was_;
};

}  // namespace engine
