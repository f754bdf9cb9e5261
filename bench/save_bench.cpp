// The two save files: written as play writes them (atomic replace, not flushed) and read back.
#include <benchmark/benchmark.h>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/headless.h"

namespace {

// A record as full as a late game makes it: every zoo open, every habitat and research item
// levelled, amounts in the higher exponents.
void FillRecords() {
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    Defines::data.iUnlockedZoo[z] = 1;
    Defines::data.fMoneyPerZoo[z] = {123.456f, 27};
    Defines::data.fIncomePerZoo[z] = {98.7654f, 24};
    Defines::data.iBonusLevels[z].fill(5);
    for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
      const int row = z * Defines::TILES_PER_LEVEL + t;
      Defines::data.iZooData[z][t] = 4;
      Defines::data.iZooData2[z][t] = 187;
      Defines::data.fUpgrades[row] = {456.789f, 21};
      Defines::lvlData.fEarningsPerOutlet[row] = {321.123f, 18};
    }
    Defines::lvlData.iTimeSave[z] = {2026, 12, 23, 1, 2, 3, 0};
  }
}

class Storage {
 public:
  Storage() : h(dir.path()) {
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    FillRecords();
  }
  ~Storage() { Defines::UseStorage(nullptr, nullptr, nullptr); }

  engine::TempDir dir;
  engine::Headless h;
};

// Each save holds a new amount of money, as the saves of play do (an unchanged record is not
// written again).
void ChangeMoney() {
  float& money = Defines::data.fMoneyPerZoo[0][0];
  money = money < 900 ? money + 1 : 100;
}

void ChangeStamp() {
  int& second = Defines::lvlData.iTimeSave[0][5];
  second = (second + 1) % 60;
}

void BM_SaveGameRecord(benchmark::State& state) {
  Storage storage;
  for (auto _ : state) {
    ChangeMoney();
    Defines::SaveData();
  }
}
BENCHMARK(BM_SaveGameRecord)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveBothRecords(benchmark::State& state) {
  Storage storage;
  for (auto _ : state) {
    ChangeMoney();
    ChangeStamp();
    Defines::SaveData();
    Defines::SaveGameData();
  }
}
BENCHMARK(BM_SaveBothRecords)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadBothRecords(benchmark::State& state) {
  Storage storage;
  Defines::SaveData();
  Defines::SaveGameData();
  for (auto _ : state) {
    Defines::LoadData();
    Defines::LoadGameData();
  }
  if (Defines::data.iZooData2[5][13] != 187) state.SkipWithError("the records did not load");
}
BENCHMARK(BM_LoadBothRecords)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
