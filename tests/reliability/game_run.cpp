/*
 * Drives the game headless in fixed frames and prepares the data folders that the reliability
 * tests start from. The game keeps its state in statics of Defines and TextManager, so a run
 * resets them when it is built and detaches the storage when it ends; one run must be over before
 * the next is built. Within a run the order is reachMap, enterZoo, buy, as buying needs the zoo's
 * scene open.
 */
#include "reliability/game_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/game_setup.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/object.h"
#include "text/text_manager.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr float kFrame = 1 / 60.f;

engine::AppInfo Info(const std::filesystem::path& assetDir) {
  engine::AppInfo info;
  info.assetDir = assetDir;
  return info;
}

}  // namespace

GameRun::GameRun(const std::filesystem::path& dataDir,
                 const std::function<void(engine::Files&)>& prepare,
                 const std::filesystem::path& assetDir)
    : h(dataDir, Info(assetDir)) {
  Defines::ResetToFirstUse();
  TextManager::ResetForTests();
  h.engine.random().seed(1);
  h.files.finishCommit();  // as a start of the program does
  if (prepare) {
    prepare(h.files);
    // The preferences were already read while h was built, so they are read again for an injected
    // fault to reach them too.
    h.prefs.reload();
  }
  app::StartGame(h.engine);
}

GameRun::~GameRun() {
  // The members of h are destroyed after this body, while Defines is static and lives on; it has
  // to let go of the storage first.
  Defines::UseStorage(nullptr, nullptr, nullptr);
}

void GameRun::run(double seconds) {
  for (double t = 0; t < seconds; t += kFrame) h.engine.frame(kFrame);
}

bool GameRun::reachMap() {
  for (int frame = 0; frame < 3600 && scene() != "MainMenu"; ++frame) h.engine.frame(kFrame);
  run(0.5);
  return scene() == "MainMenu";
}

void GameRun::enterZoo(int zoo) {
  Defines::iActiveZoo = zoo;
  Defines::iTileType = Defines::ZooLayout(zoo);
  h.engine.loadScene("Game");
  run(0.5);
}

// Call enterZoo first, since Game::instance belongs to that scene. The result of the tap is
// dropped: a missing button shows only as an unchanged level, so callers check the level.
void GameRun::buy(int tile) {
  Game::instance->_ztAllTiles[static_cast<size_t>(tile)]->ClickOnTile();
  run(0.3);
  tap("Canvas/UpgradeWindow/Panel/Upgrade/Buy");
}

bool GameRun::tap(std::string_view path) {
  const engine::Object* button = h.engine.find(path);
  if (!button) return false;
  const engine::Vec3 at = button->worldPosition();
  h.engine.input().pointerDown({at.x, at.y});
  h.engine.input().pointerUp({at.x, at.y});
  run(0.3);
  return true;
}

std::vector<std::string> GameRun::linesSince(std::size_t count) const {
  const auto& lines = h.log.lines();
  // A count past the end is clamped and gives an empty list.
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

std::string TapAt(const engine::Object* o) {
  const engine::Vec3 p = o ? o->worldPosition() : engine::Vec3{};
  return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

void SkipTutorial(const std::filesystem::path& dataDir) {
  std::ofstream(dataDir / "prefs.json") << R"({"tutorial":1,"map":1})";
}

void SaveStartingGame(const std::filesystem::path& dataDir, float money, int exponent) {
  SkipTutorial(dataDir);
  GameRun first(dataDir);
  first.reachMap();
  // The edits come after the run is built, because its constructor resets Defines. With money 10
  // and exponent 3 the zoo holds 10e3, that is 10,000 coins.
  Defines::data.iZooData2[0][GameRun::kPenguin] = 1;
  Defines::data.iZooData[0][GameRun::kPenguin] = ZooTile::GetSpriteByLevel(1);
  Defines::data.fMoneyPerZoo[0] = {money, static_cast<float>(exponent)};
  Defines::SaveData();
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void ExpectNothingKeptAside(const std::filesystem::path& dataDir) {
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}
