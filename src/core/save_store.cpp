#include "core/save_store.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/saving.h"

namespace core {

namespace {

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// "2026-01-31 09:05".
std::string MomentText(int64_t seconds) {
  const engine::DateTime t = engine::DateTime::fromSeconds(seconds);
  return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + " " +
         TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
}

}  // namespace

SaveStore::SaveStore(engine::Files& files, engine::Prefs* prefs, engine::Log* log)
    : files_(files), saving_(files.savingWhileAlive()), prefs_(prefs), log_(log), backups_(files) {}

SaveStore::~SaveStore() {
  const auto saving = saving_.lock();
  if (!saving) return;
  saving->commit();
  for (const auto& record : records_) saving->forget(*record);
}

StoredRecord* SaveStore::find(const std::string& name) const {
  for (const auto& record : records_)
    if (record->fileName() == name) return record.get();
  warn("no record is kept in " + name);
  return nullptr;
}

void SaveStore::load(const std::string& name) {
  files_.saving().commit();
  // While a commit of this run is unfinished, the files may mix two of them: the record in
  // memory is the newer.
  if (!files_.finishCommit()) return;
  if (StoredRecord* record = find(name)) record->load();
}

void SaveStore::save(const std::string& name) {
  if (StoredRecord* record = find(name)) files_.saving().changed(*record);
}

bool SaveStore::saveTogether(const std::vector<std::string>& names) {
  // Marked under a hold: outside one, each mark would be a commit of its own.
  const engine::WriteHold hold(files_.saving());
  bool sound = true;
  for (const std::string& name : names) {
    StoredRecord* record = find(name);
    sound = sound && record && maySave(*record) && record->problem().empty();
    if (record) files_.saving().changed(*record);
  }
  return files_.saving().commit() && sound;
}

bool SaveStore::filesHoldTheRecords() {
  files_.saving().commit();
  for (const auto& record : records_)
    if (!record->filesHold()) return false;
  return true;
}

bool SaveStore::maySave(StoredRecord& record) {
  const std::string& name = record.fileName();
  if (!unreadGame_.empty() && name != unreadGame_) {
    // The other records belong to the game that could not be read, not to the one in memory.
    if (unreadLogged_.insert(name).second)
      warn("not saving " + name + " in this run either: " + unreadGame_ + " could not be read");
    return false;
  }
  if (record.leftInPlace_) {
    if (!record.leftLogged_)
      warn("not saving " + name + " in this run: the damaged file there could not be moved aside");
    record.leftLogged_ = true;
    return false;
  }
  return true;
}

void SaveStore::setAside(StoredRecord& record, const std::string& problem) {
  if (!files_.keepAside(record.fileName(), problem + "; the game goes on with the record it has"))
    record.leftInPlace_ = true;
}

void SaveStore::restored(const std::string& name, int64_t at) {
  const int64_t age = clock_ ? std::max<int64_t>(0, clock_->now().toSeconds() - at) : 0;
  restoredAge_ = std::max(restoredAge_.value_or(0), age);
  warn("restored " + files_.shownName(name) + " from its backup of " + MomentText(at) +
       " instead of starting over");
}

void SaveStore::warn(const std::string& line) const {
  if (log_) log_->warning(line);
}

std::optional<std::string> StoredRecord::fileText() const {
  return store_.files_.read(name_, kMaxSaveBytes);
}

bool StoredRecord::fileExists() const {
  return store_.files_.exists(name_);
}

void StoredRecord::load() {
  engine::Files& files = store_.files_;
  files.saving().unknown(name_);  // the file may have changed since
  const auto text = fileText();
  const auto failure = files.lastReadFailure();
  if (!text) {
    if (engine::IsUnusableFile(failure)) {
      store_.setAside(*this, "it is not a save file");
      restoreFromBackup();
    } else if (engine::IsFailedRead(failure)) {
      // The file may well be good and only this read failed: keep it for the next start. The
      // read error is already logged.
      leftInPlace_ = leftLogged_ = true;
      if (name_ == kGameDataFile) store_.unreadGame_ = name_;
    }
    return;
  }
  if (const int version = RecordVersionOf(*text); version > kRecordVersion) {
    // Made by a newer version of the game: never read nor saved over, so that version finds it
    // as it left it.
    leftInPlace_ = leftLogged_ = true;
    if (name_ == kGameDataFile) store_.unreadGame_ = name_;
    store_.warn("not using " + files.shownName(name_) + ": it was made by a newer version (" +
                std::to_string(version) + ") of the game; it is kept as it is");
    return;
  }
  const std::string problem = decodeFresh(*text, true);
  if (!problem.empty()) {
    store_.setAside(*this, "it is damaged: " + problem);
    restoreFromBackup();
  } else if (!startKept_ && !startText_ && store_.clock_) {
    startText_ = *text;
    startAt_ = store_.clock_->now();
  }
}

bool StoredRecord::restoreFromBackup() {
  const auto backup = store_.backups_.newest(
      name_, [this](std::string_view text) { return decodeFresh(text, false).empty(); });
  if (!backup) return false;
  decodeFresh(backup->text, true);
  store_.restored(name_, backup->at);
  return true;
}

bool StoredRecord::textToSave(std::string& text) {
  if (!store_.maySave(*this)) return false;
  // A record its own load would refuse (a value out of range, from a fault elsewhere) is not
  // written: the next start would set the file aside, and every zoo's progress with it. The
  // file keeps its last record that loads.
  const std::string why = problem();
  if (!why.empty()) {
    if (refused_ != why)
      store_.warn("not saving " + store_.files_.shownName(name_) + " for now: " + why +
                  "; the file keeps the last record that loads");
    refused_ = why;
    return false;
  }
  refused_.clear();
  const int nonFinite = encode(text);
  if (nonFinite > 0)
    store_.warn(store_.files_.shownName(name_) + ": " + std::to_string(nonFinite) +
                " numbers were not finite and were saved as 0");
  return true;
}

void StoredRecord::saved(const std::string& text) {
  if (!store_.clock_) return;
  const engine::DateTime now = store_.clock_->now();
  if (startText_ && !std::exchange(startKept_, true))
    store_.backups_.keepStart(name_, *std::exchange(startText_, std::nullopt), startAt_);
  store_.backups_.keep(name_, text, now);
}

}  // namespace core
