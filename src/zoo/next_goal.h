#pragma once
#include <array>
#include <cstdint>

#include "core/game_data.h"
#include "core/numbers.h"

class ZooTile;

// The zoo's next goal: the cheapest habitat still to build; once all are built, the next
// picture tier of the best-earning habitat below the top level or the new-zoo purchase,
// whichever costs less. The prices are the tiles' and the main building's own.
struct NextGoal {
  enum class Kind { None, Habitat, NewZoo };
  Kind kind = Kind::None;
  ZooTile* tile = nullptr;  // the habitat, for Kind::Habitat
  int level = 0;            // the level it aims at: 1 builds the habitat
  Numbers cost;
};

NextGoal FindNextGoal(const std::array<ZooTile*, core::kTilesPerZoo>& tiles);

// Whole seconds until the money reaches cost at the current earnings, counted in payouts as
// they come (each period, the habitats' share of the earnings per minute): 0 when it already
// does, -1 when nothing is earned. secondsIntoPeriod is how far the current period has run.
int64_t SecondsToAfford(const Numbers& cost, const Numbers& perPayout, int period,
                        float secondsIntoPeriod);
