#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <vector>

#include "core/achievement_record.h"
#include "core/game_data.h"
#include "core/save_backups.h"
#include "core/season_record.h"
#include "core/statistics.h"

namespace engine {
class Clock;
class Files;
class Log;
}  // namespace engine

namespace core {

inline constexpr const char* kGameDataFile = "/save.gd";
inline constexpr const char* kLevelDataFile = "/save2.gd";
inline constexpr const char* kStatisticsFile = "/stats.gd";
inline constexpr const char* kAchievementsFile = "/achievements.gd";
inline constexpr const char* kSeasonFile = "/season.gd";
inline constexpr const char* kSeasonStatisticsFile = "/season-stats.gd";
// Records take a few KB; anything far larger is not one of ours and is not read into memory.
inline constexpr std::size_t kMaxSaveBytes = 1 << 20;

// Loads and saves the records in their files.
//
// A missing file leaves the record as it is. A file that exists but cannot be used (unreadable,
// too large, not a record, values the game cannot produce) is moved aside under a free name and
// the record in memory stays in force, so a later save never destroys it. Should even the move
// fail, or should reading fail for a reason that may pass (an I/O error), that file is left
// alone: saves to it are refused for the rest of the run, and the next start tries it again.
// A record that its own load would refuse is not saved, so the file keeps the last one that
// loads. While the game record could not be read, no other record is saved either: they
// belong to the game in that file, not to the new one in memory.
//
// With a clock, the last good saves of each file are kept as backups (SaveBackups), and a file
// set aside as damaged gives way to its newest good backup instead of the record in memory.
class SaveStore {
 public:
  // log may be null (nothing is logged by the store itself).
  SaveStore(engine::Files& files, engine::Log* log) : files_(files), log_(log), backups_(files) {}

  // The clock whose days decide when a backup is kept; null: none are kept.
  void useClock(const engine::Clock* clock) { clock_ = clock; }
  // The files restored from a backup since the last call.
  std::vector<std::string> takeRestored() { return std::exchange(restored_, {}); }

  void load(const std::string& name, GameData& record);
  void load(const std::string& name, LevelData& record);
  void save(const std::string& name, const GameData& record);
  void save(const std::string& name, const LevelData& record);
  void load(const std::string& name, Statistics& record);
  void save(const std::string& name, const Statistics& record);
  void load(const std::string& name, EarnedAchievements& record);
  void save(const std::string& name, const EarnedAchievements& record);
  void load(const std::string& name, SeasonRecord& record);
  void save(const std::string& name, const SeasonRecord& record);

 private:
  // True when the file is there but could not be read (it is then left in place).
  template <typename Record>
  bool loadRecord(const std::string& name, Record& record);
  template <typename Record>
  void saveRecord(const std::string& name, const Record& record);
  // A record its own load would refuse is not written; the reason is logged once per file.
  void refuse(const std::string& name, const std::string& problem);
  void setAside(const std::string& name, const std::string& problem);
  template <typename Record>
  void restoreFromBackup(const std::string& name, Record& record);
  void warn(const std::string& line) const;

  engine::Files& files_;
  engine::Log* log_;
  // Files never to be overwritten in this run, and whether the refusal was logged.
  std::map<std::string, bool> leftInPlace_;
  // The game record's file when it could not be read in this run, and the other files whose
  // refusal for that reason was logged.
  std::string unreadGame_;
  std::set<std::string> unreadLogged_;
  // Per file, why its latest saves were refused (absent once a save is written again).
  std::map<std::string, std::string> refused_;
  std::string text_;  // reused by every save
  // What each file holds since this store last wrote it.
  std::map<std::string, std::string> lastWritten_;
  // The bytes of the record that text was encoded from (empty when not to be trusted).
  std::map<std::string, std::string> writtenFrom_;
  SaveBackups backups_;
  const engine::Clock* clock_ = nullptr;
  std::vector<std::string> restored_;
};

}  // namespace core
