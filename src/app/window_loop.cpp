#include "app/window_loop.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>

#include "app/game_setup.h"
#include "app/script_runner.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/window.h"

namespace app {
namespace {

// A frame longer than this (a stall, a debugger) counts as this long, as game engines do.
constexpr double kLongestFrame = 1.0 / 3;

// Everything the windowed game runs on. It lives on the heap: in the browser the page calls the
// frames after RunWindow has returned to the browser.
struct WindowGame {
  WindowGame(const std::filesystem::path& dataDir, const engine::AppInfo& info)
      : clock(systemClock),
        files(dataDir, log),
        prefs(files, log),
        audio(log),
        engine(clock, files, prefs, log, audio, info) {}

  // One turn of the loop: events, a step, a drawn frame. False once the game has ended.
  bool frame() {
    window.pumpEvents(engine);
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
    last = now;
    engine.frame(static_cast<float>(dt));
    if (engine.quitting()) return false;
    window.draw(engine);
    return true;
  }

  engine::Log log;
  engine::SystemClock systemClock;
  engine::ShiftedClock clock;
  engine::Files files;
  engine::Prefs prefs;
  engine::sdl::SdlAudio audio;
  engine::Engine engine;
  engine::sdl::Window window;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& dataDir,
              const engine::AppInfo& info, const Script* script, std::ostream& out,
              std::ostream& err) {
  auto game = std::make_shared<WindowGame>(dataDir, info);
  engine::Engine& engine = game->engine;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  engine.random().seed(options.seed ? options.seed : static_cast<uint32_t>(ticks));

  engine::sdl::WindowOptions look;
  look.width = options.width;
  look.height = options.height;
  look.software = options.software;
  if (!game->window.open(look, engine)) {
    err << "zoo: cannot open the game window (see the log above)\n";
    return 1;
  }
  StartGame(engine);
  // Every picture is registered by now; a name asked for later is a missing picture.
  engine.sprites().reportMissingTo(&game->log);
  if (!script) {
    game->last = std::chrono::steady_clock::now();
    engine::sdl::RunMainLoop([game] { return game->frame(); });
    return 0;
  }
  ScriptHost host{engine, out,
                  [&](double s) { game->clock.shift(static_cast<int64_t>(std::llround(s))); },
                  [&](double) { game->window.draw(engine); },
                  [&](const std::string& png) { return game->window.screenshot(png); }};
  ScriptError error;
  if (!RunScript(*script, host, error)) {
    err << options.script << ":" << error.line << ": " << error.message << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
