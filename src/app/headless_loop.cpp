/*
 * Builds a headless engine, starts the game on it and lets RunScript drive both through the
 * callbacks in ScriptHost, which move the engine's clock; a script that fails ends the run with
 * status 2.
 */
#include "app/headless_loop.h"

#include <cmath>
#include <ostream>

#include "app/game_setup.h"
#include "app/script_runner.h"
#include "engine/headless.h"

namespace app {

int RunHeadless(const Options& options, const std::filesystem::path& dataDir,
                const engine::AppInfo& info, const Script& script, std::ostream& out,
                std::ostream& err) {
  engine::Headless h(dataDir, info);
  h.log.setEcho(true);
  h.log.setVerbose(options.verbose);
  // Seed 0 becomes 1 here, so two runs without --seed draw the same numbers.
  h.engine.random().seed(options.seed ? options.seed : 1);
  StartGame(h.engine);

  ScriptHost host{h.engine,
                  out,
                  [&](double s) { h.clock.advanceMilliseconds(std::llround(s * 1000)); },
                  [&](double dt) { h.clock.passFrame(dt); },
                  nullptr,
                  nullptr};
  ScriptError error;
  if (!RunScript(script, host, error)) {
    err << options.script << ":" << error.line << ": " << error.message << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
