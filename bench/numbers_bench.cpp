// The money arithmetic that every frame and purchase runs.
#include <benchmark/benchmark.h>

#include "core/numbers.h"

namespace {

// The total carries over between passes, so only the first sum adds a credit larger than the total
// (500 against 137.33 at exponent 3).
void BM_NumbersAdd(benchmark::State& state) {
  Numbers total(500, 0, 2);
  const Numbers credit(137.33f, 3, 2);
  for (auto _ : state) {
    total.Add(credit);
    benchmark::DoNotOptimize(total.val);
  }
}
BENCHMARK(BM_NumbersAdd)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NumbersSub(benchmark::State& state) {
  // The price lies one exponent step of 3 below the total: 12.5 at 297 counts as 0.0125 at 300.
  Numbers total(999, 300, 2);
  const Numbers price(12.5f, 297, 2);
  for (auto _ : state) {
    total.Sub(price);
    benchmark::DoNotOptimize(total.val);
  }
}
BENCHMARK(BM_NumbersSub)->Repetitions(5)->ReportAggregatesOnly(true);

// range(0) 1: the amount changes (a price rising a level); 0: a view for one use.
void BM_NumbersMul(benchmark::State& state) {
  Numbers price(1, 3, 2);
  const bool overrideAmount = state.range(0) != 0;
  for (auto _ : state) {
    price.Mul(1.1f, overrideAmount);
    // Starting again at exponent 3 keeps the growing price bounded; 1.1 per pass needs about 725
    // passes to get beyond 30.
    if (price.exp > 30) price.SetValue(1, 3, 2);
    benchmark::DoNotOptimize(price._fOutputValue);
  }
}
BENCHMARK(BM_NumbersMul)->Arg(1)->Arg(0)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NumbersGetString(benchmark::State& state) {
  Numbers amount(123.456f, 6, 2);
  // DoNotOptimize counts as a use of the text, which is otherwise dropped.
  for (auto _ : state) benchmark::DoNotOptimize(amount.GetString());
}
BENCHMARK(BM_NumbersGetString)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
