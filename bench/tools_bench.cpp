// The player's tools: what counting the statistics adds to a tap (beside the tap's own sum of
// money), writing the statistics record, and the save code both ways.
#include <benchmark/benchmark.h>

#include <string>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/game_transfer.h"
#include "core/save_code.h"
#include "core/tally.h"
#include "engine/headless.h"

namespace {

// The tap's own work on the money, for comparison.
void BM_TapMoneyAlone(benchmark::State& state) {
  Defines::ResetToFirstUse();
  const Numbers gain(12.5f, 9, 1);
  for (auto _ : state) {
    Defines::_nbTotalCoins.Add(gain);
    benchmark::DoNotOptimize(Defines::_nbTotalCoins);
  }
}
BENCHMARK(BM_TapMoneyAlone);

// What the statistics add to every tap: the money earned and the count.
void BM_TapCounted(benchmark::State& state) {
  Defines::ResetToFirstUse();
  const Numbers gain(12.5f, 9, 1);
  for (auto _ : state) {
    Tally::Earned(gain);
    Tally::Tap();
    benchmark::DoNotOptimize(Tally::record);
  }
}
BENCHMARK(BM_TapCounted);

// The statistics record written after a change (every 30 s of play, on pause and on quit).
void BM_SaveStatistics(benchmark::State& state) {
  engine::TempDir dir;
  engine::Headless h(dir.path());
  Defines::ResetToFirstUse();
  Defines::UseStorage(&h.files, &h.prefs, &h.log);
  for (auto _ : state) {
    Tally::Played(1, 0);
    Defines::SaveStatistics();
  }
  Defines::UseStorage(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_SaveStatistics);

core::SavedGame LateGame() {
  core::SavedGame saved;
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    saved.game.fMoneyPerZoo[z] = {123.456f, 27};
    saved.game.iBonusLevels[z].fill(5);
    for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
      saved.game.iZooData2[z][t] = 187;
      saved.game.fUpgrades[z * Defines::TILES_PER_LEVEL + t] = {456.789f, 21};
    }
  }
  return saved;
}

void BM_ExportCode(benchmark::State& state) {
  const core::SavedGame saved = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(core::EncodeSaveCode(saved));
}
BENCHMARK(BM_ExportCode);

void BM_ImportCode(benchmark::State& state) {
  const std::string code = core::EncodeSaveCode(LateGame());
  core::SavedGame saved;
  std::string detail;
  for (auto _ : state) benchmark::DoNotOptimize(core::DecodeSaveCode(code, saved, detail));
}
BENCHMARK(BM_ImportCode);

}  // namespace
