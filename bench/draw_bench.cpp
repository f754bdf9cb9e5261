// Drawing with the software renderer in an offscreen window: the busiest zoo frame once its
// pictures are painted, in the 540 x 960 window players get by default and at the canvas's
// full 1080 x 1920, and the way from nothing to the first drawn frame of the splash screen.
// The peak memory of the process is reported with the busiest frame.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "busiest_zoo.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/sdl/paced_drawing.h"
#include "engine/sdl/window.h"

namespace {

engine::sdl::WindowOptions Offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::sdl::WindowOptions options;
  options.software = true;
  options.vsync = false;
  return options;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

void BM_BusiestZooFrameDrawn(benchmark::State& state) {
  BusiestZoo zoo;
  engine::sdl::Window window;
  engine::sdl::WindowOptions options = Offscreen();
  options.width = int(state.range(0));
  options.height = int(state.range(1));
  if (!window.open(options, zoo.engine())) {
    state.SkipWithError("no offscreen window");
    return;
  }
  // A second of play first, so every picture on screen is painted.
  for (int i = 0; i < 60; ++i) {
    zoo.frame();
    window.draw(zoo.engine());
  }
  const int paintedBefore = window.stats().spritesPainted;
  for (auto _ : state) {
    zoo.frame();
    window.draw(zoo.engine());
  }
  state.counters["objects"] = window.stats().objectsDrawn;
  // Pictures painted while measuring: none is best, every one is a stall.
  state.counters["repaints"] = window.stats().spritesPainted - paintedBefore;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BusiestZooFrameDrawn)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A second of the busiest zoo, untouched, as the window's loop runs it: 60 steps, the frames
// the pacer draws for its ambient motion and the painting ahead between them; the CPU time of
// that second. Counter: the frames drawn in it.
void BM_BusiestZooSecondPaced(benchmark::State& state) {
  BusiestZoo zoo;
  engine::sdl::Window window;
  if (!window.open(Offscreen(), zoo.engine())) {
    state.SkipWithError("no offscreen window");
    return;
  }
  engine::sdl::PacedDrawing drawing(window);
  double now = 0;
  auto second = [&] {
    for (int i = 0; i < 60; ++i) {
      zoo.engine().frame(BusiestZoo::kFrame);
      drawing.afterSteps(zoo.engine(), now += engine::FramePacer::kStep);
    }
  };
  // Two seconds first, so every picture is painted.
  second();
  second();
  const uint64_t drawnBefore = drawing.framesDrawn();
  for (auto _ : state) second();
  state.counters["frames"] =
      double(drawing.framesDrawn() - drawnBefore) / double(state.iterations());
}
BENCHMARK(BM_BusiestZooSecondPaced)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What the program does before its first frame shows: the services, the pictures and scenes
// registered, the window opened, the splash scene built, one frame run and drawn.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::TempDir dir;
    engine::Headless h(dir.path());
    h.log.setEcho(false);
    engine::sdl::Window window;
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    TextManager::ResetForTests();
    RegisterArt(h.engine.sprites());
    RegisterScenes(h.engine);
    if (!window.open(Offscreen(), h.engine)) {
      state.SkipWithError("no offscreen window");
      return;
    }
    h.engine.loadScene("Splash");
    h.engine.frame(0);
    window.draw(h.engine);
    state.PauseTiming();
    window.close();
    Defines::UseStorage(nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstDrawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
