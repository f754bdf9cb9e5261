// The longest step a player can feel on the way into the busiest zoo: each 60th of a second of
// the splash screen, of the map's first two seconds, then of the zoo's first second after its
// button on the map is tapped, stepped and drawn as the window's loop does (paced, pictures
// painted ahead) in a 540 x 960 offscreen window with the software renderer. Counters: the longest
// step of each stretch in milliseconds of CPU, its frame drawn or not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "app/game_setup.h"
#include "busiest_zoo.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "paced_loop.h"

namespace {

void BM_LongestFrame(benchmark::State& state) {
  engine::TempDir data;
  {
    BusiestZoo zoo;
    zoo.SaveTo(data.path());
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  double splash = 0, map = 0, entry = 0;
  for (auto _ : state) {
    Defines::ResetToFirstUse();
    TextManager::ResetForTests();
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    engine::Headless h(data.path(), info);
    h.log.setEcho(false);
    engine::sdl::Window window;
    engine::sdl::WindowOptions options;
    options.vsync = false;
    if (!window.open(options, h.engine)) {
      state.SkipWithError("no offscreen window");
      return;
    }
    app::StartGame(h.engine);
    PacedLoop loop{h.engine, engine::sdl::PacedDrawing(window)};
    // The first frame of all is drawn whatever it needs: nothing is on screen to keep.
    loop.stepMs();
    double longest = 0;
    while (h.engine.sceneName() == "Splash") longest = std::max(longest, loop.stepMs());
    splash = std::max(splash, longest);
    longest = 0;
    for (int i = 0; i < 120; ++i) longest = std::max(longest, loop.stepMs());
    map = std::max(map, longest);
    Tap(h.engine, "Canvas/Map/Zoo5/Button");
    longest = 0;
    for (int i = 0; i < 60; ++i) longest = std::max(longest, loop.stepMs());
    entry = std::max(entry, longest);
    Defines::UseStorage(nullptr, nullptr, nullptr);
  }
  state.counters["splash_ms"] = splash;
  state.counters["map_ms"] = map;
  state.counters["zoo_entry_ms"] = entry;
}
BENCHMARK(BM_LongestFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
