#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/saving.h"

namespace engine {

class Files;
class Log;

// Key-value preferences with int, float and string values, kept as one JSON file in the data
// directory. Every set is a change of the file for the files' Saving: written at once, or with
// the other changes of a hold when it ends. A damaged file is kept aside and the
// defaults apply; a value of another type than asked for reads as the default.
class Prefs final : public SavedFile {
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
  const std::string& fileName() const override { return fileName_; }
  bool textToSave(std::string& text) override;

 private:
  using Value = std::variant<int, float, std::string>;
  template <typename T>
  T get(const std::string& key, T fallback) const;
  void set(const std::string& key, Value value);
  void changed();

  Files& files_;
  Log& log_;
  std::string fileName_;
  std::map<std::string, Value> values_;
  // A damaged file that could not be moved aside, or one that could not be read, is never
  // overwritten in this run.
  bool leftInPlace_ = false;
  bool refusalLogged_ = false;
};

}  // namespace engine
