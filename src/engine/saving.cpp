/*
 * Collects changed files, each once. Outside a hold a change is committed at once, otherwise it
 * waits. commit() asks each file for its text, leaves out those that refuse and, unless writes are
 * durable, those unchanged, and passes the rest to Files together.
 */
#include "engine/saving.h"

#include <algorithm>
#include <utility>

#include "engine/files.h"

namespace engine {

void Saving::changed(SavedFile& file) {
  if (std::find(changed_.begin(), changed_.end(), &file) == changed_.end())
    changed_.push_back(&file);
  if (!holding()) commit();
}

void Saving::forget(SavedFile& file) {
  changed_.erase(std::remove(changed_.begin(), changed_.end(), &file), changed_.end());
}

void Saving::unknown(const std::string& name) {
  written_.erase(name);
}

bool Saving::commit() {
  if (changed_.empty()) return true;
  const std::vector<SavedFile*> files = std::exchange(changed_, {});
  std::vector<FileChange> changes;
  std::vector<SavedFile*> sources;
  for (SavedFile* file : files) {
    std::string text;
    if (!file->textToSave(text)) continue;
    const auto known = written_.find(file->fileName());
    if (known != written_.end() && known->second == text && !files_.durable()) continue;
    changes.push_back({file->fileName(), std::move(text)});
    sources.push_back(file);
  }
  if (changes.empty()) return true;
  if (!files_.commit(changes)) {
    // After a failure the remembered text proves nothing, so the next save must write even an
    // equal one.
    for (const FileChange& change : changes) written_.erase(change.name);
    return false;
  }
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // saved() reads the content before the next line moves it away.
    sources[i]->saved(changes[i].content);
    written_[changes[i].name] = std::move(changes[i].content);
  }
  return true;
}

}  // namespace engine
