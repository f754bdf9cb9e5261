#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace engine {
class Files;
}

namespace core {

// The last good saves of each record file, one a day at most: NAME.backup1 (the newest) to
// NAME.backup3. Each holds the record's text as it was saved, with the day it was kept in a
// member the record's reader ignores ("backupDay": 20260131).
class SaveBackups {
 public:
  static constexpr int kKept = 3;

  explicit SaveBackups(engine::Files& files) : files_(files) {}

  static std::string SlotName(const std::string& name, int slot);

  // After a good save of `name` as `text`: on the first save of a day the backups move one
  // slot down (the oldest goes) and the text becomes the newest.
  void keep(const std::string& name, const std::string& text, const engine::DateTime& today);

  struct Found {
    std::string text;
    int day = 0;  // yyyymmdd
  };
  // The newest backup of `name` that `usable` accepts.
  std::optional<Found> newest(const std::string& name,
                              const std::function<bool(std::string_view)>& usable) const;

 private:
  // The day of the newest backup, 0 when there is none.
  int newestDay(const std::string& name);

  engine::Files& files_;
  std::map<std::string, int> newestDay_;  // read once per file, then kept up to date
};

}  // namespace core
