#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/game_setup.h"
#include "app/script_runner.h"
#include "core/pref_keys.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/paced_drawing.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_clipboard.h"
#include "engine/sdl/window.h"
#include "engine/utf8_path.h"
#include "text/lstring.h"
#include "text/text_manager.h"

namespace app {
namespace {

constexpr const char* kIcon = "icon/app";

// Everything the windowed game runs on. It lives on the heap: in the browser the page calls the
// frames after RunWindow has returned to the browser.
struct WindowGame {
  WindowGame(const std::filesystem::path& dataDir, const engine::AppInfo& info)
      : clock(systemClock),
        files(dataDir, log),
        prefs(files, log),
        audio(log),
        engine(clock, files, prefs, log, audio, info) {
    engine.useClipboard(clipboard);
  }

  // One turn of the loop: the waiting events, then, when it is due, a step of the engine and
  // the frame drawn if the pacer wants it. Returns how long the loop may sleep, or nothing once
  // the game has ended.
  std::optional<double> turn() {
    window.pumpEvents(engine);
    tellOfLostStore();
    const double now = seconds();
    // A focus, pause or quit event is handed out at once: a browser tab going to the background
    // gets no later turn to save in.
    const int steps = std::max(drawing.pacer().stepsDue(now), engine.appEventsWaiting() ? 1 : 0);
    for (int i = 0; i < steps; ++i) {
      engine.frame(static_cast<float>(engine::FramePacer::kStep));
      storeNewWrites();
      if (engine.quitting()) {
        // The saves are written by now; the program ends as soon as this returns.
        audio.leaveDeviceToExit();
        log.info("drew " + std::to_string(drawing.framesDrawn()) + " frames in " +
                 std::to_string(now - started) + " s");
        return std::nullopt;
      }
    }
    if (steps > 0) drawIfDue(now);
    audio.renderSlice();
    return drawing.pacer().untilStep(seconds());
  }

  void drawIfDue(double now) {
    // Hidden, the sound device mixes nothing but silence; the game has paused its music.
    audio.setSuspended(window.hidden());
    drawing.pacer().setBatterySaver(
        prefs.getInt(PrefKeys::BATTERY_SAVER, PrefKeys::BATTERY_SAVER_DEFAULT) != 0);
    if (drawing.afterSteps(engine, now) && drawing.framesDrawn() == 1)
      log.info("first frame drawn");
  }

  void storeNewWrites() {
    if (files.changes() == storedChanges) return;
    storedChanges = files.changes();
    engine::sdl::StoreWrites();
  }

  // Once: the browser is not keeping the zoo, so the player should export it.
  void tellOfLostStore() {
    if (toldOfLostStore || !TextManager::instance || !engine::sdl::TakeLostStore()) return;
    toldOfLostStore = true;
    log.warning("the browser is not keeping the saves; the player is told to export the game");
    engine::sdl::ShowPageNotice(TextManager::instance->GetString(LString::SAVES_NOT_KEPT),
                                TextManager::instance->GetString(LString::OK));
  }

  static double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  engine::Log log;
  engine::SystemClock systemClock;
  engine::ShiftedClock clock;
  engine::Files files;
  engine::Prefs prefs;
  engine::sdl::SdlAudio audio;
  engine::sdl::SdlClipboard clipboard;
  engine::Engine engine;
  engine::sdl::Window window;
  engine::sdl::PacedDrawing drawing{window};
  double started = seconds();
  int storedChanges = 0;
  bool toldOfLostStore = false;
};

// Hands the window to the player until they quit. The loop holds the game: in the browser it
// outlives the caller.
void Play(const std::shared_ptr<WindowGame>& game) {
  game->log.info("the paced loop starts");
  game->started = WindowGame::seconds();
  engine::sdl::RunMainLoop([game] { return game->turn(); });
}

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& dataDir,
              const engine::AppInfo& info, const Script* script, std::ostream& out,
              std::ostream& err) {
  auto game = std::make_shared<WindowGame>(dataDir, info);
  game->log.setVerbose(options.verbose);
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
  if (!options.iconFile.empty())
    return game->window.writePicture(engine.sprites(), kIcon, options.iconSize,
                                     engine::PathFromUtf8(options.iconFile))
               ? 0
               : 1;
  game->window.setIcon(engine.sprites(), kIcon);
  if (!script) {
    Play(game);
    return 0;
  }
  ScriptHost host{
      engine,
      out,
      [&](double s) { game->clock.shift(static_cast<int64_t>(std::llround(s))); },
      [&](double) { game->window.draw(engine); },
      [&](const std::string& png) { return game->window.screenshot(engine::PathFromUtf8(png)); },
      [&] { Play(game); }};
  ScriptError error;
  if (!RunScript(*script, host, error)) {
    err << options.script << ":" << error.line << ": " << error.message << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
