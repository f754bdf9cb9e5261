// The simulator's speed: frames of one second per second of this machine, over the first six
// hours of a greedy game from a fresh install (purchases and their saves included).
#include <benchmark/benchmark.h>

#include "app/sim/simulation.h"

namespace {

void BM_SimulatorFrames(benchmark::State& state) {
  sim::SimOptions options;
  options.until = {6 * 3600, ""};
  uint64_t frames = 0;
  for (auto _ : state) frames += sim::RunSimulation(options).frames;
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
