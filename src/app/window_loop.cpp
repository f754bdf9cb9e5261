#include "app/window_loop.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "app/game_setup.h"
#include "app/script_runner.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/window.h"

namespace app {
namespace {

// A frame longer than this (a stall, a debugger) counts as this long, as game engines do.
constexpr double kLongestFrame = 1.0 / 3;

void playLoop(engine::Engine& engine, engine::sdl::Window& window) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine.quitting()) {
    window.pumpEvents(engine);
    const auto now = Clock::now();
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
    last = now;
    engine.frame(static_cast<float>(dt));
    window.draw(engine);
  }
}

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& dataDir,
              const engine::AppInfo& info, const Script* script, std::ostream& out,
              std::ostream& err) {
  engine::Log log;
  engine::SystemClock systemClock;
  engine::ShiftedClock clock(systemClock);
  engine::Files files(dataDir, log);
  engine::Prefs prefs(files, log);
  engine::sdl::SdlAudio audio(log);
  engine::Engine engine(clock, files, prefs, log, audio, info);
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  engine.random().seed(options.seed ? options.seed : static_cast<uint32_t>(ticks));

  engine::sdl::Window window;
  engine::sdl::WindowOptions look;
  look.width = options.width;
  look.height = options.height;
  look.software = options.software;
  if (!window.open(look, engine)) {
    err << "zoo: cannot open the game window (see the log above)\n";
    return 1;
  }
  StartGame(engine);
  // Every picture is registered by now; a name asked for later is a missing picture.
  engine.sprites().reportMissingTo(&log);
  if (!script) {
    playLoop(engine, window);
    return 0;
  }
  ScriptHost host{engine, out,
                  [&](double s) { clock.shift(static_cast<int64_t>(std::llround(s))); },
                  [&](double) { window.draw(engine); },
                  [&](const std::string& png) { return window.screenshot(png); }};
  ScriptError error;
  if (!RunScript(*script, host, error)) {
    err << options.script << ":" << error.line << ": " << error.message << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
