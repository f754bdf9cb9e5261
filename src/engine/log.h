#pragma once
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// The debug log. Lines go to stderr (unless muted) and are kept in memory so tests can read them.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  void info(std::string_view line) { write(Level::Info, line); }
  void warning(std::string_view line) { write(Level::Warning, line); }
  void error(std::string_view line) { write(Level::Error, line); }
  void write(Level level, std::string_view line);

  // Echoed lines go to the error stream; info lines (what the program is doing, not what went
  // wrong) only when verbose.
  void setEcho(bool echo) { echo_ = echo; }
  void setVerbose(bool verbose) { verbose_ = verbose; }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  static constexpr size_t kKeptLines = 1000;
  std::deque<std::string> lines_;
  bool echo_ = true;
  bool verbose_ = false;
};

}  // namespace engine
