#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/held_writes.h"

namespace engine {

class Files;
class Log;

// Key-value preferences with int, float and string values, kept as one JSON file in the data
// directory. Every set writes the file atomically; while the files hold their writes (a frame
// of the engine) the file is written once, when the hold ends. A damaged file is kept aside and the
// defaults apply; a value of another type than asked for reads as the default.
class Prefs final : public HeldWriter {
 public:
  Prefs(Files& files, Log& log, std::string fileName = "/prefs.json");
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int getInt(const std::string& key, int fallback) const;
  float getFloat(const std::string& key, float fallback) const;
  std::string getString(const std::string& key, const std::string& fallback) const;
  bool hasKey(const std::string& key) const;

  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);

  // Reads the file again (used when the data directory changes under a test).
  void reload();
  void writeHeld() override;

 private:
  using Value = std::variant<int, float, std::string>;
  template <typename T>
  T get(const std::string& key, T fallback) const;
  void set(const std::string& key, Value value);
  void saveOrHold();
  void save();

  Files& files_;
  Log& log_;
  std::string fileName_;
  std::map<std::string, Value> values_;
  // A damaged file that could not be moved aside, or one that could not be read, is never
  // overwritten in this run.
  bool leftInPlace_ = false;
  bool refusalLogged_ = false;
  bool held_ = false;  // a change waits for the end of the hold
};

}  // namespace engine
