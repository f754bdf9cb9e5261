// One frame of the busiest zoo: the sixth zoo with every habitat at its last level, 75
// visitors, every food stand open and a floating amount in flight.
#include <benchmark/benchmark.h>

#include "core/defines.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"
#include "text/text_manager.h"
#include "zoo/game.h"

namespace {

constexpr int kBusiestZoo = 5;

void FillBusiestZoo() {
  const auto layout = Defines::ZooLayout(kBusiestZoo);
  for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
    if (layout[t] < Defines::TILE_OUTLET) continue;
    Defines::data.iZooData[kBusiestZoo][t] = 5;
    Defines::data.iZooData2[kBusiestZoo][t] = Defines::MAX_LEVEL;
  }
  Defines::data.iPeoplePerZoo[kBusiestZoo] = 75;
  Defines::data.iStandActive[kBusiestZoo].fill(1);
  Defines::data.iUnlockedZoo.fill(1);
}

void BM_BusiestZooFrame(benchmark::State& state) {
  engine::TempDir dir;
  engine::AppInfo info;
  info.assetDir = ZOO_SOURCE_DIR "/assets";
  engine::Headless h(dir.path(), info);
  h.log.setEcho(false);
  engine::Engine& e = h.engine;
  Defines::ResetToFirstUse();
  Defines::UseStorage(&h.files, &h.prefs, &h.log);
  TextManager::ResetForTests();
  RegisterArt(e.sprites());
  RegisterScenes(e);
  e.sceneRoot().addChild("Texts").add<TextManager>();
  e.frame(0);
  FillBusiestZoo();
  Defines::iActiveZoo = kBusiestZoo;
  Defines::iTileType = Defines::ZooLayout(kBusiestZoo);
  e.loadScene("Game");
  e.frame(0);

  // A tap gain every half second keeps one floating amount rising at all times.
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 30 == 0) Game::instance->ClickForGain();
    e.frame(1 / 60.f);
  }
  Defines::UseStorage(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_BusiestZooFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
