#include "core/save_store.h"

#include <string_view>
#include <type_traits>

#include "core/record_codec.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"

namespace core {

namespace {

// The bytes of a record: equal bytes encode to the same text. The records hold only arrays of
// int and float, so they have no padding whose bytes could differ.
template <typename Record>
std::string_view BytesOf(const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

// 20260131 reads "2026-01-31".
std::string DayText(int day) {
  std::string text = std::to_string(day / 10000);
  for (const int part : {day / 100 % 100, day % 100}) {
    text += part < 10 ? "-0" : "-";
    text += std::to_string(part);
  }
  return text;
}

}  // namespace

template <typename Record>
bool SaveStore::loadRecord(const std::string& name, Record& record) {
  lastWritten_.erase(name);  // the file may have changed since
  writtenFrom_.erase(name);
  const auto text = files_.read(name, kMaxSaveBytes);
  const auto failure = files_.lastReadFailure();
  if (!text) {
    if (engine::IsUnusableFile(failure)) {
      setAside(name, "it is not a save file");
      restoreFromBackup(name, record);
    } else if (engine::IsFailedRead(failure)) {
      // The file may well be good and only this read failed: keep it for the next start. The
      // read error is already logged.
      leftInPlace_[name] = true;
      return true;
    }
    return false;
  }
  Record decoded{};  // a member the file lacks takes its initial value
  const std::string problem = decodeRecord(*text, decoded);
  if (!problem.empty()) {
    setAside(name, "it is damaged: " + problem);
    restoreFromBackup(name, record);
    return false;
  }
  record = decoded;
  return false;
}

template <typename Record>
void SaveStore::restoreFromBackup(const std::string& name, Record& record) {
  Record decoded{};
  const auto backup = backups_.newest(name, [&decoded](std::string_view text) {
    decoded = Record{};
    return decodeRecord(text, decoded).empty();
  });
  if (!backup) return;
  record = decoded;
  restored_.push_back(name);
  warn("restored " + files_.shownName(name) + " from its backup of " + DayText(backup->day) +
       " instead of starting over");
}

template <typename Record>
void SaveStore::saveRecord(const std::string& name, const Record& record) {
  if (!unreadGame_.empty() && name != unreadGame_) {
    // The other records belong to the game that could not be read, not to the one in memory.
    if (unreadLogged_.insert(name).second)
      warn("not saving " + name + " in this run either: " + unreadGame_ + " could not be read");
    return;
  }
  const auto left = leftInPlace_.find(name);
  if (left != leftInPlace_.end()) {
    if (!left->second)
      warn("not saving " + name + " in this run: the damaged file there could not be moved aside");
    left->second = true;
    return;
  }
  // A record saved again unchanged (a purchase saves the game record once per habitat it
  // recomputes) is already on disk; a durable save is written anyway to flush it. A record with
  // numbers that are not finite is never remembered, so each of its saves warns again.
  auto& from = writtenFrom_[name];
  if (from == BytesOf(record) && !files_.durable()) return;
  // A record its own load would refuse (a value out of range, from a fault elsewhere) is not
  // written: the next start would set the file aside, and every zoo's progress with it. The
  // file keeps its last record that loads.
  const std::string problem = recordProblem(record);
  if (!problem.empty()) {
    refuse(name, problem);
    return;
  }
  refused_.erase(name);
  const int nonFinite = encodeRecord(record, text_);
  if (nonFinite > 0)
    warn(files_.shownName(name) + ": " + std::to_string(nonFinite) +
         " numbers were not finite and were saved as 0");
  auto& written = lastWritten_[name];
  if (written == text_ && !files_.durable()) return;
  if (files_.write(name, text_, engine::Files::AtLink::WriteThrough)) {
    if (clock_) backups_.keep(name, text_, clock_->now());
    written = text_;
    from = nonFinite > 0 ? std::string_view{} : BytesOf(record);
  } else {
    written.clear();
    from.clear();
  }
}

void SaveStore::load(const std::string& name, GameData& record) {
  if (loadRecord(name, record)) unreadGame_ = name;
}
void SaveStore::load(const std::string& name, LevelData& record) {
  loadRecord(name, record);
}
void SaveStore::save(const std::string& name, const GameData& record) {
  saveRecord(name, record);
}
void SaveStore::save(const std::string& name, const LevelData& record) {
  saveRecord(name, record);
}

void SaveStore::load(const std::string& name, Statistics& record) {
  loadRecord(name, record);
}
void SaveStore::save(const std::string& name, const Statistics& record) {
  saveRecord(name, record);
}

void SaveStore::load(const std::string& name, EarnedAchievements& record) {
  loadRecord(name, record);
}
void SaveStore::save(const std::string& name, const EarnedAchievements& record) {
  saveRecord(name, record);
}
void SaveStore::load(const std::string& name, SeasonRecord& record) {
  loadRecord(name, record);
}
void SaveStore::save(const std::string& name, const SeasonRecord& record) {
  saveRecord(name, record);
}

void SaveStore::refuse(const std::string& name, const std::string& problem) {
  std::string& logged = refused_[name];
  if (logged == problem) return;
  logged = problem;
  warn("not saving " + files_.shownName(name) + " for now: " + problem +
       "; the file keeps the last record that loads");
}

void SaveStore::setAside(const std::string& name, const std::string& problem) {
  if (!files_.keepAside(name, problem + "; the game goes on with the record it has"))
    leftInPlace_[name] = false;
}

void SaveStore::warn(const std::string& line) const {
  if (log_) log_->warning(line);
}

}  // namespace core
