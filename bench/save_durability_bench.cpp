// What flushing saves to disk costs a purchase. The saves made when the player leaves (pause,
// focus lost, quit) are flushed; the many saves of play are atomic replaces only.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"
#include "text/text_manager.h"
#include "windows/upgrade_zoo_tile.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr int kPenguin = 5;

// Files that count the saves reaching them.
class CountedFiles : public engine::Files {
 public:
  using Files::Files;
  bool write(const std::string& name, const std::string& content,
             AtLink atLink = AtLink::Replace) override {
    ++writes;
    return Files::write(name, content, atLink);
  }
  long long writes = 0;
};

// The first zoo with every habitat built, so a purchase recomputes and saves them all.
void BuildFirstZoo() {
  const auto layout = Defines::ZooLayout(0);
  for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
    if (layout[t] < Defines::TILE_OUTLET) continue;
    Defines::data.iZooData[0][t] = 1;
    Defines::data.iZooData2[0][t] = 1;
  }
  Defines::data.fMoneyPerZoo[0] = {999, 300};
}

// One level of the penguin habitat bought through its window, with every save it makes. Range
// 0 = 1 flushes each of those saves as the saves on leaving are; range 1 = 1 holds them as the
// purchase's frame does (each file written once at its end), 0 writes each save at once.
void BM_Purchase(benchmark::State& state) {
  engine::TempDir dir;
  engine::AppInfo info;
  info.assetDir = ZOO_SOURCE_DIR "/assets";
  engine::Log log;
  log.setEcho(false);
  CountedFiles files(dir.path(), log);
  engine::Headless h(dir.path(), info);
  engine::Engine engine(h.clock, files, h.prefs, log, h.audio, info);
  Defines::ResetToFirstUse();
  Defines::UseStorage(&files, &h.prefs, &log);
  TextManager::ResetForTests();
  RegisterArt(engine.sprites());
  RegisterScenes(engine);
  engine.sceneRoot().addChild("Texts").add<TextManager>();
  engine.frame(0);
  BuildFirstZoo();
  Defines::iActiveZoo = 0;
  Defines::iTileType = Defines::ZooLayout(0);
  engine.loadScene("Game");
  engine.frame(0);
  ZooTile& penguin = *Game::instance->_ztAllTiles[kPenguin];
  penguin.ClickOnTile();
  for (int i = 0; i < 30; ++i) engine.frame(1 / 60.f);
  files.setDurable(state.range(0) == 1);
  const bool held = state.range(1) == 1;

  const long long before = files.writes;
  long long purchases = 0;
  for (auto _ : state) {
    if (Defines::data.iZooData2[0][kPenguin] >= Defines::MAX_LEVEL - 1) {
      // Back to level 30 with a price to match: a price that kept growing over many rounds
      // would leave the amounts' range, and a record that cannot be saved is not written.
      state.PauseTiming();
      Defines::data.iZooData2[0][kPenguin] = 30;
      penguin._nbUpgradePrice.SetValue(1, 3, 2);
      penguin._nbUpgradeCost.SetValue(1, 3, 2);
      state.ResumeTiming();
    }
    {
      std::optional<engine::WriteHold> hold;
      if (held) hold.emplace(files.saving());
      penguin._uzgScript->UpgradeOutlet();
    }
    ++purchases;
  }
  state.counters["saves"] = static_cast<double>(files.writes - before) / purchases;
  state.SetLabel(std::string(state.range(0) == 1 ? "every save flushed" : "atomic replace") +
                 (held ? ", held in the frame" : ", each save at once"));
  Defines::UseStorage(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_Purchase)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The save on leaving: the money, flushed with its folder.
void BM_LeavingSave(benchmark::State& state) {
  engine::TempDir dir;
  engine::Headless h(dir.path());
  Defines::ResetToFirstUse();
  Defines::UseStorage(&h.files, &h.prefs, &h.log);
  for (auto _ : state) {
    engine::DurableWrites durable(h.files);
    Defines::SaveTotalCoins();
  }
  Defines::UseStorage(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_LeavingSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
