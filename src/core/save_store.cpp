#include "core/save_store.h"

#include "core/record_codec.h"
#include "engine/files.h"
#include "engine/log.h"

namespace core {

template <typename Record>
void SaveStore::loadRecord(const std::string& name, Record& record) {
  if (!files_.exists(name)) return;
  const auto text = files_.read(name, kMaxSaveBytes);
  if (!text) {
    setAside(name, "it could not be read");
    return;
  }
  Record decoded{};  // a member the file lacks takes its initial value
  const std::string problem = decodeRecord(*text, decoded);
  if (!problem.empty()) {
    setAside(name, "it is damaged: " + problem);
    return;
  }
  record = decoded;
}

template <typename Record>
void SaveStore::saveRecord(const std::string& name, const Record& record) {
  if (leftInPlace_.count(name) != 0) {
    warn("not saving " + name + ": the damaged file there could not be moved aside");
    return;
  }
  const int nonFinite = encodeRecord(record, text_);
  if (nonFinite > 0)
    warn(name + ": " + std::to_string(nonFinite) + " numbers were not finite and were saved as 0");
  files_.write(name, text_);
}

void SaveStore::load(const std::string& name, GameData& record) { loadRecord(name, record); }
void SaveStore::load(const std::string& name, LevelData& record) { loadRecord(name, record); }
void SaveStore::save(const std::string& name, const GameData& record) { saveRecord(name, record); }
void SaveStore::save(const std::string& name, const LevelData& record) { saveRecord(name, record); }

void SaveStore::setAside(const std::string& name, const std::string& problem) {
  if (!files_.keepAside(name, problem + "; the game goes on with the record it has"))
    leftInPlace_.insert(name);
}

void SaveStore::warn(const std::string& line) const {
  if (log_) log_->warning(line);
}

}  // namespace core
