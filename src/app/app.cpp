#include "app/app.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/headless_loop.h"
#include "app/options.h"
#include "app/script.h"
#include "app/window_loop.h"
#include "engine/engine.h"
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
