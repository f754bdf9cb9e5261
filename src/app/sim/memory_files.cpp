/*
 * Stands in for the files on disk with a map from name to content. A commit goes through write, so
 * it adds one to the count for each file it changes, while keepAside moves content without
 * counting.
 */
#include "app/sim/memory_files.h"

#include "engine/log.h"

namespace sim {

// The folder name only shows in log lines; nothing is ever created there.
MemoryFiles::MemoryFiles(engine::Log& log) : Files("/nonexistent/zoo-sim", log) {}

bool MemoryFiles::exists(const std::string& name) const {
  return files_.count(name) > 0;
}

std::optional<std::string> MemoryFiles::read(const std::string& name, std::size_t maxBytes) const {
  const auto it = files_.find(name);
  // Content of exactly maxBytes is still returned; anything longer gives the same empty result as
  // a missing file.
  if (it == files_.end() || it->second.size() > maxBytes) return std::nullopt;
  return it->second;
}

bool MemoryFiles::write(const std::string& name, const std::string& content, AtLink) {
  ++writes_;
  std::string& file = files_[name];
  file.assign(content);
  return true;
}

bool MemoryFiles::commit(const std::vector<engine::FileChange>& changes) {
  for (const engine::FileChange& change : changes) write(change.name, change.content);
  return true;
}

bool MemoryFiles::keepAside(const std::string& name, const std::string& reason) {
  const auto it = files_.find(name);
  if (it == files_.end()) return false;
  // Under a free name, as on disk.
  int copy = 1;
  while (files_.count(asideName(name, copy)) > 0) ++copy;
  // Adding to a std::map leaves its iterators valid, so the old entry can still be emptied and
  // erased through it.
  files_[asideName(name, copy)] = std::move(it->second);
  files_.erase(it);
  log_.warning(name + " kept aside: " + reason);
  return true;
}

}  // namespace sim
