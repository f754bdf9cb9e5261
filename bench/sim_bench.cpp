// The simulator's speed: frames of one second per second of this machine, for a greedy game from
// a fresh install until zoo range(0) is completed (purchases and their saves included).
#include <benchmark/benchmark.h>

#include <string>

#include "app/sim/simulation.h"

namespace {

void BM_SimulatorFrames(benchmark::State& state) {
  sim::SimOptions options;
  options.until = {0, "z" + std::to_string(state.range(0)) + ".complete"};
  uint64_t frames = 0;
  for (auto _ : state) frames += sim::RunSimulation(options).frames;
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorFrames)
    ->Arg(1)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
