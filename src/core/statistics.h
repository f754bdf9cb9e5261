#pragma once
#include <array>
#include <climits>

#include "core/game_data.h"

// The player's history, file "/stats.gd": counted as the game goes, kept apart from the game's
// records so that a missing or damaged file never touches them. Counters stop at INT_MAX.
struct Statistics {
  int iSecondsPlayed = 0;
  std::array<int, core::kZooCount> iSecondsPerZoo{};
  AmountPair fMoneyEarned{0, 0};
  int iTaps = 0;
  int iLevelsBought = 0;
  int iResearchBought = 0;
  int iHabitatsBuilt = 0;
  int iZoosCompleted = 0;
  int iWheelSpins = 0;
  float fBestWheelFactor = 0;  // 0: no prize won yet
  int iLongestAwaySeconds = 0;
  AmountPair fMostPaidAway{0, 0};
  std::array<int, 3> iGameBegan{};  // year, month, day; a year of 0 means not known

  friend bool operator==(const Statistics&, const Statistics&) = default;
};
