// The busiest zoo (see busiest_zoo.h): one frame as the window plays it (1/60 s), one as the
// simulator plays it (1 s), one second of play with the money written now and then, the money
// save of play alone, and one habitat level bought through the upgrade window with every save
// it makes.
#include <benchmark/benchmark.h>

#include "busiest_zoo.h"
#include "core/defines.h"
#include "core/defines_state.h"
#include "windows/upgrade_zoo_tile.h"
#include "zoo/zoo_tile.h"

namespace {

void BM_BusiestZooFrame(benchmark::State& state) {
  BusiestZoo zoo;
  for (auto _ : state) zoo.frame();
}
BENCHMARK(BM_BusiestZooFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Every frame a second long, as the simulator runs them, with a tap every other second.
void BM_BusiestZooSecondFrame(benchmark::State& state) {
  BusiestZoo zoo;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 2 == 0) Game::instance->ClickForGain();
    zoo.engine().frame(1);
  }
}
BENCHMARK(BM_BusiestZooSecondFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// A second of play: 60 frames, and every MONEY_SAVE_PERIOD of them the money is written.
void BM_BusiestZooSecondOfPlay(benchmark::State& state) {
  BusiestZoo zoo;
  for (auto _ : state)
    for (int frame = 0; frame < 60; ++frame) zoo.frame();
}
BENCHMARK(BM_BusiestZooSecondOfPlay)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The money save of play alone, with new money each time (the earnings tick changes it).
void BM_MoneySaveOfPlay(benchmark::State& state) {
  BusiestZoo zoo;
  float money = 100;
  for (auto _ : state) {
    money = money < 900 ? money + 1 : 100;
    Defines::_nbTotalCoins.SetValue(money, 30, 2);
    Game::instance->SaveMoneyNowAndThen(Game::MONEY_SAVE_PERIOD);
  }
}
BENCHMARK(BM_MoneySaveOfPlay)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first habitat goes back to level 100 (with its price) before each purchase, so every
// purchase is one level with its saves and no picture stage changes. The amount of money
// differs each time, so every save has something new to write.
void BM_PurchaseWithSaves(benchmark::State& state) {
  BusiestZoo zoo;
  ZooTile* tile = nullptr;
  for (ZooTile* t : Game::instance->_ztAllTiles)
    if (!tile && t->_iTileType >= Defines::TILE_OUTLET) tile = t;
  int& level = Defines::data.iZooData2[BusiestZoo::kZoo][tile->_iTileIndex];
  float money = 100;
  for (auto _ : state) {
    state.PauseTiming();
    level = 100;
    tile->_nbUpgradePrice.SetValue(1, 3, 2);
    tile->_nbUpgradeCost.SetValue(1, 3, 2);
    money = money < 900 ? money + 1 : 100;
    Defines::_nbTotalCoins.SetValue(money, 30, 2);
    tile->ClickOnTile();
    state.ResumeTiming();
    // As in the purchase's frame: its saves are held and each file written once at its end.
    const engine::WriteHold hold(zoo.engine().files().saving());
    tile->_uzgScript->UpgradeOutlet();
  }
  if (level != 101) state.SkipWithError("the purchase did not happen");
}
BENCHMARK(BM_PurchaseWithSaves)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
