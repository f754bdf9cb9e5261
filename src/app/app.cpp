#include "app/app.h"

#include "app/headless_loop.h"
#include "app/run_start.h"
#include "app/window_program.h"
#include "engine/system_language.h"
#include "engine/user_folder.h"

namespace app {
namespace {

std::filesystem::path dataFolder() {
  if (auto folder = engine::UserDataFolder("zoo")) return *folder;
  return engine::CurrentDirectoryDataFolder();
}

// A headless run asks the environment what the window program asks SDL, and gets the same
// answers; it has no message box to show.
constexpr SystemFacts kEnvironment{dataFolder, engine::LanguageOfSystem, [](const std::string&) {}};

}  // namespace

int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto read = ReadOptions(args, out, err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  if (!std::get<Options>(read).headless) return BecomeWindowProgram(args, out, err);
  auto started = StartRun(std::move(std::get<Options>(read)), kEnvironment, err);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Run& run = std::get<Run>(started);
  return RunHeadless(run.options, run.dataDir, run.info, run.script, out, err);
}

}  // namespace app
