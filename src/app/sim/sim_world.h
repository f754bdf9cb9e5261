#pragma once
#include <cstdint>

#include "app/sim/memory_files.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace sim {

// The whole game headless on files in memory: a manual wall clock that the simulation moves,
// silent audio, and the shared state at its first use. One world at a time (the game's state
// is shared).
class SimWorld {
 public:
  explicit SimWorld(uint32_t seed);
  ~SimWorld();
  SimWorld(const SimWorld&) = delete;
  SimWorld& operator=(const SimWorld&) = delete;

  // Readies the records as a player who has completed the zoos before firstZoo (0-based) and
  // finished both tutorials; zoo 0 leaves a fresh install.
  void startFrom(int firstZoo);
  // Starts the program: the splash scene comes first.
  void launch();

  // One frame of dt seconds; the wall clock moves with it.
  void frame(double dt);
  // Time passes with the program in the background: no frames run.
  void passTime(int64_t seconds);

  engine::Engine& engine() { return engine_; }
  MemoryFiles& files() { return files_; }
  double gameSeconds() const { return seconds_; }
  uint64_t frames() const { return frames_; }

 private:
  engine::Log log_;
  engine::ManualClock clock_;
  engine::SilentAudio audio_;
  MemoryFiles files_;
  engine::Prefs prefs_;
  engine::Engine engine_;
  double seconds_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace sim
