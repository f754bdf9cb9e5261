#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Log;

// Whole-file access inside the data directory. Writes are atomic: the content goes to a
// temporary file in the same folder, is flushed, and then renamed over the target, so a
// crash leaves either the old or the new file, never a torn one.
class Files {
 public:
  Files(std::filesystem::path dataDir, Log& log);
  virtual ~Files() = default;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  // name starts with a slash, as in "/save.gd"; it is resolved inside the data directory.
  // Names that could lead outside it (a ".." part, no leading slash, nothing after it) are
  // refused: pathOf gives an empty path and every operation below fails with a log line.
  std::filesystem::path pathOf(const std::string& name) const;

  // Files larger than this are not read unless a caller asks for more.
  static constexpr std::size_t kDefaultMaxRead = 16 << 20;

  virtual bool exists(const std::string& name) const;
  // Empty when the file is missing (silently), unreadable or larger than maxBytes (logged).
  virtual std::optional<std::string> read(const std::string& name,
                                          std::size_t maxBytes = kDefaultMaxRead) const;
  // False (and a log line) when the write fails; the previous file is then left whole.
  virtual bool write(const std::string& name, const std::string& content);
  // Renames a damaged file to name + ".damaged" (or ".damaged-2", "-3" ... when that is taken)
  // so it is never overwritten, and logs one line with the reason. False when it cannot be moved.
  virtual bool keepAside(const std::string& name, const std::string& reason = "it is damaged");

  // When set, writes also fsync the file and its folder (used for the saves on pause and quit).
  void setDurable(bool durable) { durable_ = durable; }

 protected:
  Log& log_;

 private:
  // pathOf, with a log line when the name is refused.
  std::filesystem::path resolve(const std::string& name, const char* action) const;

  std::filesystem::path dataDir_;
  bool durable_ = false;
};

}  // namespace engine
