#pragma once
#include <cstddef>

#include "core/research_table.h"

// The research items of the main building that the window treats apart, and their tab marks
// (their multiplier slots are in Defines).
namespace research {

inline constexpr int kTapItem = 1;
inline constexpr int kFrequencyItem = 11;
inline constexpr int kVisitorsItem = 12;
inline constexpr int kStandsItem = 13;
// Lengthens the absence the welcome back pays for.
inline constexpr int kCashRegisterItem = 14;

// The payout interval falls a second a level down to kShortestInterval; the tap gain rises
// kTapPercentPerLevel a level; the welcome back pays kAwaySecondsPerLevel more of an absence a
// cash register level, on top of the first kAwaySecondsPerLevel.
inline constexpr int kShortestInterval = 10;
inline constexpr int kTapPercentPerLevel = 2;
inline constexpr int kAwaySecondsPerLevel = 1800;

// The tab whose mark an affordable item lights.
constexpr int TabOfItem(int item) {
  return core::kResearchTable[static_cast<std::size_t>(item)].tab;
}

}  // namespace research
