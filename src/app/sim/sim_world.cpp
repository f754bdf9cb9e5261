/*
 * Holds the surroundings of one simulated run: clock, files, preferences, log and audio, joined to
 * an engine. startFrom(), if used, must come before launch(), because the map reads the saved
 * records at its start. After that, frame() and passTime() move the clock and the run's own count
 * of seconds together.
 */
#include "app/sim/sim_world.h"

#include "app/game_setup.h"
#include "app/program_folder.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"

namespace sim {
namespace {

constexpr int kZooCompleted = 2;
constexpr int kZooOpen = 1;

engine::AppInfo Info() {
  engine::AppInfo info;
  info.assetDir = app::ShippedAssetFolder();
  return info;
}

}  // namespace

SimWorld::SimWorld(uint32_t seed)
    : files_(log_), prefs_(files_, log_), engine_(clock_, files_, prefs_, log_, audio_, Info()) {
  log_.setEcho(false);
  engine_.random().seed(seed);
  // Defines keeps its state globally, so a new world must clear what an earlier one left.
  Defines::ResetToFirstUse();
}

SimWorld::~SimWorld() {
  // Defines outlives this object and would otherwise keep pointers to members that are about to be
  // destroyed.
  Defines::UseStorage(nullptr, nullptr, nullptr);
}

void SimWorld::startFrom(int firstZoo) {
  if (firstZoo <= 0) return;
  // firstZoo counts from 0: with 2, zoos 0 and 1 are completed and zoo 2 is open. With 0 the
  // first-use state already fits.
  for (int z = 0; z < firstZoo; ++z) Defines::data.iUnlockedZoo[z] = kZooCompleted;
  Defines::data.iUnlockedZoo[firstZoo] = kZooOpen;
  // The records are written the way the game writes them, so the map loads them at its start.
  Defines::UseStorage(&files_, &prefs_, &log_);
  Defines::SaveData();
  Defines::SaveGameData();
  prefs_.setInt(PrefKeys::TUTORIAL, 1);
  prefs_.setInt(PrefKeys::MAP_TUTORIAL, 1);
}

void SimWorld::launch() {
  app::StartGame(engine_);
}

void SimWorld::frame(double dt) {
  // The engine runs before the clock moves, so the game sees the time at which the frame began.
  engine_.frame(static_cast<float>(dt));
  ++frames_;
  seconds_ += dt;
  clock_.passFrame(dt);
}

void SimWorld::passTime(int64_t seconds) {
  // Time passes without an engine frame, in whole seconds.
  clock_.advance(seconds);
  seconds_ += static_cast<double>(seconds);
}

}  // namespace sim
