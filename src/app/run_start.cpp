/*
 * Takes a start from arguments to a Run in two steps, ReadOptions and then StartRun. Each returns
 * either its result or an int, the exit status with which the caller must end. StartRun goes from
 * the script to the data folder, its lock, the checks of the saved files and last the facts for
 * the engine; the lock comes before the checks so that they look at a folder this copy already
 * holds. The lock travels inside the Run, so the caller must keep that Run alive while the game
 * plays.
 */
#include "app/run_start.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "app/program_folder.h"
#include "app/saved_files_check.h"
#include "engine/files.h"
#include "engine/system_language.h"
#include "engine/utf8_path.h"

namespace app {
namespace {

// Scripts are small; anything larger is not a script.
constexpr std::uintmax_t kMaxScriptBytes = 16 << 20;

// Sets script only on success. A missing file shows up in ec rather than as an exception, and a
// file of exactly 16 << 20 bytes, 16777216, is still read. Parse errors name the path and line, as
// path:line: message.
bool loadScript(const std::string& path, Script& script, std::ostream& err) {
  std::error_code ec;
  const auto file = engine::PathFromUtf8(path);
  const auto size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in || size > kMaxScriptBytes) {
    err << path << ": cannot read the script\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptError error;
  auto parsed = ParseScript(text.str(), error);
  if (!parsed) {
    err << path << ":" << error.line << ": " << error.message << "\n";
    return false;
  }
  script = std::move(*parsed);
  return true;
}

// Says why the game cannot start: on the error stream, and to the player of a window, who may
// have started it from an icon and sees no terminal.
int refuseToStart(const Run& run, const SystemFacts& system, const std::string& message,
                  std::ostream& err) {
  err << "zoo: " << message << "\n";
  if (!run.options.headless) system.showError(message);
  return 1;
}

std::string assetDir(const Options& o) {
  if (!o.assetDir.empty()) return o.assetDir;
  return ShippedAssetFolder();
}

// The decimal separator follows the language in use, so --lang changes how numbers are written as
// well as the texts.
engine::AppInfo appInfo(const Options& o, const SystemFacts& system) {
  engine::AppInfo info;
  info.version = ZOO_VERSION;
  info.systemLanguage = o.language.empty() ? system.language() : o.language;
  info.decimalSeparator = engine::DecimalSeparatorFor(info.systemLanguage);
  info.assetDir = assetDir(o);
  return info;
}

}  // namespace

// Creates the folder, with any missing parents, as part of the check; one that already exists is
// no error. A file of that name is tested for first to give a clearer message than the system's.
std::string DataFolderProblem(const std::filesystem::path& dir) {
  const std::string hint = "; give another with --data-dir DIR";
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
    return "cannot use the data folder " + engine::Utf8Of(dir) + ": it is a file, not a folder" +
           hint;
  std::filesystem::create_directories(dir, ec);
  if (ec)
    return "cannot create the data folder " + engine::Utf8Of(dir) + ": " + ec.message() + hint;
  return "";
}

std::variant<Options, int> ReadOptions(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
  std::string problem;
  auto options = ParseOptions(args, problem);
  if (!options) {
    err << "zoo: " << problem << "\n" << UsageText();
    return 2;
  }
  // Text the player asked for goes to out with status 0, while the usage after a bad option goes
  // to err with status 2. With both flags, help wins.
  if (options->help || options->version) {
    out << (options->help ? UsageText() : std::string("zoo ") + ZOO_VERSION + "\n");
    return 0;
  }
  return std::move(*options);
}

std::variant<Run, int> StartRun(Options options, const SystemFacts& system, std::ostream& err) {
  Run run;
  run.options = std::move(options);
  // Refers to the moved-to copy in run; the parameter is empty-handed after the move.
  const Options& o = run.options;
  // Read first, so a bad script ends the start with 2 before any data folder is created or locked.
  if (!o.script.empty() && !loadScript(o.script, run.script, err)) return 2;

  run.dataDir = o.dataDir.empty() ? system.dataFolder() : engine::PathFromUtf8(o.dataDir);
  if (const std::string problem = DataFolderProblem(run.dataDir); !problem.empty()) {
    err << "zoo: " << problem << "\n";
    return 1;
  }
  // Held until the run ends: a second copy on the same folder would write its stale records
  // over this one's progress.
  run.lock = std::make_unique<engine::FolderLock>(run.dataDir);
  if (run.lock->heldElsewhere())
    return refuseToStart(run, system,
                         "The game is already running with the data folder " +
                             engine::Utf8Of(run.dataDir) +
                             ".\nClose the other copy first, or give this one another folder "
                             "with --data-dir.",
                         err);
  // Only a read-only folder without a lock file goes on: no copy can save there, and this one
  // writes nothing.
  if (!run.lock->held() && !run.lock->readOnlyFolder())
    return refuseToStart(run, system, run.lock->problem(), err);
  if (!run.lock->replaced().empty())
    err << "zoo: replaced the lock file in " << run.dataDir.string() << " (" << run.lock->replaced()
        << ")\n";
  // Looked for before the temporaries are removed, so a refusal here leaves them in place.
  if (const std::string unfinished = UnfinishedSaveMessage(run.dataDir); !unfinished.empty())
    return refuseToStart(run, system, unfinished, err);
  // Past the refusals above, a lock that is not held means a read-only folder, so the clean-up is
  // skipped and the player is told that nothing will be saved.
  if (run.lock->held())
    engine::Files::removeLeftoverTemporaries(run.dataDir);
  else
    err << "zoo: " << run.lock->problem()
        << ", so nothing will be saved; going on without the folder lock\n";
  if (const std::string unreadable = UnreadableSaveMessage(run.dataDir); !unreadable.empty())
    return refuseToStart(run, system, unreadable, err);
  if (const std::string newer = NewerSaveMessage(run.dataDir); !newer.empty())
    return refuseToStart(run, system, newer, err);

  run.info = appInfo(o, system);
  // Tells the engine not to expect a writable folder, in step with the message above.
  run.info.readOnlyData = !run.lock->held();
  if (o.verbose) err << "zoo: the shipped data is read from " << run.info.assetDir << "\n";
  return run;
}

}  // namespace app
