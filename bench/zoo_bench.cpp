// One frame of the busiest zoo (see busiest_zoo.h) with a floating amount in flight.
#include <benchmark/benchmark.h>

#include "busiest_zoo.h"

namespace {

void BM_BusiestZooFrame(benchmark::State& state) {
  BusiestZoo zoo;
  for (auto _ : state) zoo.frame();
}
BENCHMARK(BM_BusiestZooFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
