#pragma once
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
  std::filesystem::path pathOf(const std::string& name) const;

  virtual bool exists(const std::string& name) const;
  // Empty when the file is missing or unreadable (a read failure is logged).
  virtual std::optional<std::string> read(const std::string& name) const;
  // False (and a log line) when the write fails; the previous file is then left whole.
  virtual bool write(const std::string& name, const std::string& content);
  // Renames a damaged file to name + ".damaged" so it is never overwritten; logs the move.
  virtual void keepAside(const std::string& name);

  // When set, writes also fsync the file and its folder (used for the saves on pause and quit).
  void setDurable(bool durable) { durable_ = durable; }

 protected:
  Log& log_;

 private:
  std::filesystem::path dataDir_;
  bool durable_ = false;
};

}  // namespace engine
