#pragma once
#include <cstdint>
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

// The last good versions of each record file, in generations: NAME.backup-start (the file as
// it loaded at this start, the last good version from before it, kept when the run first
// replaces it), NAME.backup-recent (kept
// again after every kRecentSeconds of play, so it is at most about that old) and the daily ones,
// NAME.backup1 (the newest) to NAME.backup3, kept at the first save of a day later than the
// newest one's (a clock put back rotates nothing). Each holds the record's text with the day and
// the moment it was kept in members the record's reader ignores ("backupDay":20260131,
// "backupAt": seconds of the clock).
class SaveBackups {
 public:
  static constexpr int kKept = 3;
  static constexpr int64_t kRecentSeconds = 10 * 60;

  explicit SaveBackups(engine::Files& files) : files_(files) {}

  static std::string SlotName(const std::string& name, int slot);
  static std::string StartName(const std::string& name);
  static std::string RecentName(const std::string& name);

  // The text a record's file held when it loaded well for the first time in this run, once
  // the run's first save has replaced it.
  void keepStart(const std::string& name, const std::string& text,
                 const engine::DateTime& loadedAt);
  // After a good save of `name` as `text`: the recent backup when kRecentSeconds have passed
  // since this run last kept it (or it has not yet), the daily ones on a new day.
  void keep(const std::string& name, const std::string& text, const engine::DateTime& now);

  struct Found {
    std::string text;
    int64_t at = 0;  // when it was kept, in seconds of the clock (DateTime::toSeconds)
  };
  // The newest backup of `name` that `usable` accepts, of every generation.
  std::optional<Found> newest(const std::string& name,
                              const std::function<bool(std::string_view)>& usable) const;

 private:
  // The day of the newest daily backup, 0 when there is none.
  int newestDay(const std::string& name);

  engine::Files& files_;
  std::map<std::string, int> newestDay_;  // read once per file, then kept up to date
  std::map<std::string, int64_t> recentAt_;
};

}  // namespace core
