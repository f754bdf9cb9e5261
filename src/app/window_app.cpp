/*
 * Starts the windowed program in stages: it reads the options, checks for a display, prepares the
 * run, then plays it headless or in a window. A stage that stops early supplies the exit status.
 */
#include "app/window_app.h"

#include "app/display_check.h"
#include "app/headless_loop.h"
#include "app/run_start.h"
#include "app/window_loop.h"
#include "engine/sdl/platform.h"

namespace app {
namespace {

constexpr SystemFacts kSdl{
    engine::sdl::PreferencePath, engine::sdl::PreferredLanguageName,
    [](const std::string& message) { engine::sdl::ShowErrorBox("Zoo", message); }};

}  // namespace

int RunWindowApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto read = ReadOptions(args, out, err);
  if (const int* status = std::get_if<int>(&read)) return *status;
  // A headless run goes on even when the message is non-empty; a windowed run ends here with
  // status 1.
  if (const std::string why = NoDisplayMessage();
      !std::get<Options>(read).headless && !why.empty()) {
    err << "zoo: " << why << "\n";
    return 1;
  }
  auto started = StartRun(std::move(std::get<Options>(read)), kSdl, err);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Run& run = std::get<Run>(started);
  if (run.options.headless)
    return RunHeadless(run.options, run.dataDir, run.info, run.script, out, err);
  return RunWindow(run.options, run.dataDir, run.info, run.scriptToPlay(), out, err);
}

}  // namespace app
