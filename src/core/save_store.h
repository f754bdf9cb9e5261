#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/achievement_record.h"
#include "core/game_data.h"
#include "core/record_codec.h"
#include "core/save_backups.h"
#include "core/season_record.h"
#include "core/statistics.h"
#include "engine/saving.h"

namespace engine {
class Clock;
class Files;
class Log;
class Prefs;
}  // namespace engine

namespace core {

inline constexpr const char* kGameDataFile = "/save.gd";
inline constexpr const char* kLevelDataFile = "/save2.gd";
inline constexpr const char* kStatisticsFile = "/stats.gd";
inline constexpr const char* kAchievementsFile = "/achievements.gd";
inline constexpr const char* kSeasonFile = "/season.gd";
inline constexpr const char* kSeasonStatisticsFile = "/season-stats.gd";
// Every file core::AddGameRecords keeps a record in.
inline constexpr std::array<const char*, 6> kRecordFiles = {
    kGameDataFile, kLevelDataFile,        kStatisticsFile,
    kSeasonFile,   kSeasonStatisticsFile, kAchievementsFile};
// Records take a few KB; anything far larger is not one of ours and is not read into memory.
inline constexpr std::size_t kMaxSaveBytes = 1 << 20;

class StoredRecord;

// The one owner of the game's saves: the records and their files, the preferences and the log
// they are bound to, the backups, and what each file may be used for in this run. Saving a
// record hands it to the files' Saving, whose one set of changed files is committed at the end
// of the step (engine::WriteHold): the records changed together reach the disk together.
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
  // prefs and log may be null.
  SaveStore(engine::Files& files, engine::Prefs* prefs, engine::Log* log);
  // Writes what waits to be saved, while the files are still there.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Adds a record kept in the file `name` (as "/save.gd"). Record needs the encodeRecord,
  // decodeRecord and recordProblem of core/record_codec.h; it must outlive the store.
  template <typename Record>
  void add(const char* name, Record& record);

  // Reads the record from its file (what waits to be saved is written first).
  void load(const std::string& name);
  // The record changed: it is written with the other changes of the step, as one commit.
  void save(const std::string& name);
  // Saves the named records, and whatever else changed, as one commit now: all of them reach
  // their files or none does. False when the commit failed or a record was refused.
  bool saveTogether(const std::vector<std::string>& names);
  // Whether every record's file holds the record in memory, or, for a record as new as it
  // comes, no file is there (what waits is written first).
  bool filesHoldTheRecords();

  // The clock whose days decide when a backup is kept; null: none are kept.
  void useClock(const engine::Clock* clock) { clock_ = clock; }
  // How old, in seconds, the oldest backup restored since the last call was; none restored:
  // nothing.
  std::optional<int64_t> takeRestoredAge() { return std::exchange(restoredAge_, std::nullopt); }

  engine::Files& files() const { return files_; }
  engine::Prefs* prefs() const { return prefs_; }
  engine::Log* log() const { return log_; }

 private:
  friend class StoredRecord;
  StoredRecord* find(const std::string& name) const;
  // Whether the record's text may be written now (logged once when not).
  bool maySave(StoredRecord& record);
  void setAside(StoredRecord& record, const std::string& problem);
  void restored(const std::string& name, int64_t at);
  void warn(const std::string& line) const;

  engine::Files& files_;
  std::weak_ptr<engine::Saving> saving_;  // expired once the files are gone
  engine::Prefs* prefs_;
  engine::Log* log_;
  std::vector<std::unique_ptr<StoredRecord>> records_;
  // The game record's file when it could not be read in this run, and the other files whose
  // refusal for that reason was logged.
  std::string unreadGame_;
  std::set<std::string> unreadLogged_;
  SaveBackups backups_;
  const engine::Clock* clock_ = nullptr;
  std::optional<int64_t> restoredAge_;
};

// A record in its file, as the store keeps it.
class StoredRecord : public engine::SavedFile {
 public:
  StoredRecord(SaveStore& store, std::string name) : store_(store), name_(std::move(name)) {}
  virtual ~StoredRecord() = default;

  const std::string& fileName() const override { return name_; }
  bool textToSave(std::string& text) override;
  void saved(const std::string& text) override;
  void load();
  virtual bool filesHold() const = 0;

 protected:
  // The file's text, when it can be read.
  std::optional<std::string> fileText() const;
  bool fileExists() const;
  // Decodes into a fresh record; "" and the record in place, else what is wrong.
  virtual std::string decodeFresh(std::string_view text, bool put) = 0;
  // What the record's own load would refuse in it ("" when it would load).
  virtual std::string problem() const = 0;
  // The record's text; how many numbers were not finite (and saved as 0).
  virtual int encode(std::string& text) const = 0;

 private:
  friend class SaveStore;
  bool restoreFromBackup();

  SaveStore& store_;
  std::string name_;
  // Never to be overwritten in this run, and whether the refusal was logged.
  bool leftInPlace_ = false;
  bool leftLogged_ = false;
  // Why the latest saves were refused (empty once a save is written again).
  std::string refused_;
  // The file as it first loaded well in this run, until a save replaces it (then it is kept
  // as the backup of the version from before this start).
  std::optional<std::string> startText_;
  engine::DateTime startAt_;
  bool startKept_ = false;
};

template <typename Record>
class RecordIn final : public StoredRecord {
 public:
  RecordIn(SaveStore& store, std::string name, Record& record)
      : StoredRecord(store, std::move(name)), record_(record) {}
  // A record as new as it comes needs no file (the season record is first written at a
  // season's finale).
  bool filesHold() const override {
    const auto text = fileText();
    Record onDisk{};
    if (!text) return !fileExists() && record_ == Record{};
    return decodeRecord(*text, onDisk).empty() && onDisk == record_;
  }

 private:
  std::string decodeFresh(std::string_view text, bool put) override {
    Record decoded{};  // a member the file lacks takes its initial value
    std::string problem = decodeRecord(text, decoded);
    if (problem.empty() && put) record_ = decoded;
    return problem;
  }
  std::string problem() const override { return recordProblem(record_); }
  int encode(std::string& text) const override { return encodeRecord(record_, text); }
  Record& record_;
};

template <typename Record>
void SaveStore::add(const char* name, Record& record) {
  records_.push_back(std::make_unique<RecordIn<Record>>(*this, name, record));
}

}  // namespace core
