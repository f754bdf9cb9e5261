/*
 * Each check opens the data folder through its own engine::Files and returns the text for the
 * player, or an empty string when it finds nothing against starting. The two that read go through
 * a fixed list of names and stop at the first file that fails. UnfinishedSaveMessage has to run
 * before them, since it may still replace the files they judge.
 */
#include "app/saved_files_check.h"

#include "core/record_codec.h"
#include "core/save_store.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/utf8_path.h"

namespace app {

std::string UnreadableSaveMessage(const std::filesystem::path& dataDir) {
  engine::Log log;
  log.setEcho(false);
  engine::Files files(dataDir, log);
  for (const char* name : {core::kGameDataFile, core::kLevelDataFile, "/prefs.json"}) {
    // A read gives nothing for a missing file too, so the kind of failure tells the two apart. It
    // belongs to the latest read and must be asked for before the next one.
    if (files.read(name, core::kMaxSaveBytes) || !engine::IsFailedRead(files.lastReadFailure()))
      continue;
    return "The saved game cannot be read: " + engine::Utf8Of(files.pathOf(name)) + " (" +
           files.lastReadProblem() +
           ").\nNothing was changed, so the progress it holds is not lost.\nMake the file "
           "readable for your user again (or restore what its link leads to) and start the game "
           "again;\nto begin a new game instead, move the file elsewhere.";
  }
  return {};
}

std::string NewerSaveMessage(const std::filesystem::path& dataDir) {
  engine::Log log;
  log.setEcho(false);
  engine::Files files(dataDir, log);
  for (const char* name : core::kRecordFiles) {
    const auto text = files.read(name, core::kMaxSaveBytes);
    // A file that gives no text counts as version 0 and passes here; UnreadableSaveMessage is the
    // check that reports it.
    const int version = text ? core::RecordVersionOf(*text) : 0;
    if (version <= core::kRecordVersion) continue;
    return "The saved game was made by a newer version of the game: " +
           files.pathOf(name).string() + " (record version " + std::to_string(version) +
           ").\nNothing was changed, so the progress it holds is not lost.\nPlay it with that "
           "version; to begin a new game with this one instead, move the saved game elsewhere.";
  }
  return {};
}

std::string UnfinishedSaveMessage(const std::filesystem::path& dataDir) {
  engine::Log log;
  engine::Files files(dataDir, log);
  if (files.finishCommit()) return {};
  return "The last save could not be finished: " + files.pathOf(engine::Files::kJournal).string() +
         " lists files that cannot be replaced now.\nNothing was changed, so the progress is not "
         "lost.\nMake the data folder writable for your user again and start the game again.";
}

}  // namespace app
