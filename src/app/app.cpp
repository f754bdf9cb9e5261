#include "app/app.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/headless_loop.h"
#include "app/options.h"
#include "app/saved_files_check.h"
#include "app/script.h"
#include "app/window_loop.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/folder_lock.h"
#include "engine/sdl/platform.h"

namespace app {
namespace {

// Scripts are small; anything larger is not a script.
constexpr std::uintmax_t kMaxScriptBytes = 16 << 20;

bool loadScript(const std::string& path, Script& script, std::ostream& err) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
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

// Says why the game cannot start: on the error stream, and in a message box when it has a
// window, since a player who double-clicked the icon sees no terminal.
int refuseToStart(const Options& o, const std::string& message, std::ostream& err) {
  err << "zoo: " << message << "\n";
  if (!o.headless) engine::sdl::ShowErrorBox("Zoo", message);
  return 1;
}

std::string assetDir(const Options& o) {
  if (!o.assetDir.empty()) return o.assetDir;
  return ZOO_ASSET_DIR;
}

}  // namespace

int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem;
  auto options = ParseOptions(args, problem);
  if (!options) {
    err << "zoo: " << problem << "\n" << UsageText();
    return 2;
  }
  if (options->help || options->version) {
    out << (options->help ? UsageText() : std::string("zoo ") + ZOO_VERSION + "\n");
    return 0;
  }
  Script script;
  if (!options->script.empty() && !loadScript(options->script, script, err)) return 2;

  const std::filesystem::path dataDir = options->dataDir.empty()
                                            ? engine::sdl::PreferencePath()
                                            : std::filesystem::path(options->dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) {
    err << "zoo: cannot use the data folder " << dataDir << "\n";
    return 1;
  }
  // Held until the program ends: a second copy on the same folder would write its stale
  // records over this one's progress.
  const engine::FolderLock lock(dataDir);
  if (lock.heldElsewhere())
    return refuseToStart(*options,
                         "The game is already running with the data folder " + dataDir.string() +
                             ".\nClose the other copy first, or give this one another folder "
                             "with --data-dir.",
                         err);
  // Without a lock file (a read-only folder) no copy can save, so none can spoil another's.
  if (!lock.held()) err << "zoo: " << lock.problem() << "; going on without the folder lock\n";
  engine::Files::removeLeftoverTemporaries(dataDir);
  if (const std::string unreadable = UnreadableSaveMessage(dataDir); !unreadable.empty())
    return refuseToStart(*options, unreadable, err);

  engine::AppInfo info;
  info.version = ZOO_VERSION;
  info.systemLanguage =
      options->language.empty() ? engine::sdl::PreferredLanguageName() : options->language;
  info.decimalSeparator = engine::sdl::DecimalSeparatorFor(info.systemLanguage);
  info.assetDir = assetDir(*options);

  const Script* toPlay = options->script.empty() ? nullptr : &script;
  if (options->headless) return RunHeadless(*options, dataDir, info, *toPlay, out, err);
  return RunWindow(*options, dataDir, info, toPlay, out, err);
}

}  // namespace app
