#pragma once
#include <array>

#include "core/achievement_table.h"

// The achievements earned, file "/achievements.gd": kept apart from the game's records and
// across seasons. Saved by id, so the table may grow and change its order.
struct EarnedAchievements {
  // Per entry of the table, the day it was earned {year, month, day}; a year of 0: not yet.
  std::array<std::array<int, 3>, achievements::kCount> iEarnedOn{};

  friend bool operator==(const EarnedAchievements&, const EarnedAchievements&) = default;
};
