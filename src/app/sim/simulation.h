#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/milestones.h"
#include "app/sim/sim_options.h"
#include "core/statistics.h"

namespace sim {

// The zoo's money and income per minute at one moment of game time.
struct Sample {
  double seconds = 0;
  int zoo = 1;  // 1..6
  int season = 1;
  double money = 0;
  double income = 0;
};

struct SimResult {
  std::vector<Milestone> milestones;
  std::vector<Sample> samples;
  uint64_t frames = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;  // the time the run took on this machine
  std::string endReason;
  Statistics statistics;  // the player's history as the game counted it
};

// "s2." for the milestones of season 2 and later; nothing for the first.
std::string SeasonPrefix(int season);

// Plays the game from a fresh install (or from a later zoo) with the chosen strategy, in
// frames of one second, until the options' end is met.
SimResult RunSimulation(const SimOptions& options);

}  // namespace sim
