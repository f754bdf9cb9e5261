#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/utf8_path.h"

// The commit of several files through an intent journal. The journal is a JSON array of
// [name, temporary file, file] triples, written atomically once every temporary file holds its
// content: before it is in place nothing has changed, after it every rename is bound to happen.
namespace engine {
namespace {

using nlohmann::json;

bool Present(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(path), ignored));
}

}  // namespace

bool Files::commit(const std::vector<FileChange>& changes) {
  if (!finishCommit()) return false;
  if (changes.size() == 1) return write(changes[0].name, changes[0].content, AtLink::WriteThrough);
  std::vector<Staged> staged;
  for (const FileChange& change : changes) {
    auto s = stage(change.name, change.content, AtLink::WriteThrough);
    if (!s) {
      discard(staged);
      return false;
    }
    staged.push_back(std::move(*s));
  }
  if (staged.empty()) return true;
  json renames = json::array();
  for (const Staged& s : staged) renames.push_back({s.name, s.temp, s.target});
  const std::string journal = renames.dump() + "\n";
  // The journal is no change of the saves: it goes again once its renames are done.
  const auto written = stage(kJournal, journal, AtLink::Replace);
  if (!written || !place(*written)) {
    if (written) {
      report(kJournal, "cannot save " + shownName(kJournal) + ": " + std::strerror(errno) +
                           "; the previous files are kept");
      discard({*written});
    }
    discard(staged);
    return false;
  }
  return replay(journal);
}

bool Files::finishCommit() {
  if (!exists(kJournal)) return true;
  if (refuseWrites_) return false;
  const auto text = read(kJournal);
  if (!text) return false;
  if (!replay(*text)) return false;
  log_.info("finished the save that was interrupted: every file of it is in place");
  return true;
}

bool Files::replay(const std::string& journal) {
  const json renames = json::parse(journal, nullptr, false);
  bool sound = renames.is_array();
  std::vector<Staged> staged;
  for (const json& r : sound ? renames : json::array()) {
    sound = r.is_array() && r.size() == 3 && r[0].is_string() && r[1].is_string() &&
            r[2].is_string() && isTemporaryOf(r[1].get<std::string>(), r[2].get<std::string>());
    if (!sound) break;
    staged.push_back({r[0].get<std::string>(), r[1].get<std::string>(), r[2].get<std::string>()});
  }
  if (!sound) {
    // Not one the game wrote: it renames nothing, and its temporary files are leftovers.
    return keepAside(kJournal, "it is not a journal of a save");
  }
  for (const Staged& s : staged) {
    // Gone: renamed before the kill.
    if (!Present(s.temp)) continue;
    if (!place(s)) {
      report(s.name, "cannot finish saving " + shownName(s.name) + ": " + std::strerror(errno) +
                         "; nothing is saved until it is finished");
      return false;
    }
    ++changes_;
  }
  return removeFile(kJournal);
}

}  // namespace engine
