// From nothing to the first frame headless: the engine and its services, every picture and
// scene registered, the splash scene built and its first frame run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "app/game_setup.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/headless.h"
#include "text/text_manager.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  engine::TempDir dir;
  engine::AppInfo info;
  info.assetDir = ZOO_SOURCE_DIR "/assets";
  std::optional<engine::Headless> h;
  for (auto _ : state) {
    Defines::ResetToFirstUse();
    h.emplace(dir.path(), info);
    app::StartGame(h->engine);
    h->engine.frame(0);
    state.PauseTiming();
    Defines::UseStorage(nullptr, nullptr, nullptr);
    h.reset();
    std::filesystem::remove_all(dir.path() / "save.gd");
    std::filesystem::remove_all(dir.path() / "save2.gd");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
