#pragma once

// The research items of the main building that the window treats apart, and their tab marks
// (their multiplier slots are in Defines).
namespace research {

inline constexpr int kTapItem = 1;
inline constexpr int kFrequencyItem = 11;
inline constexpr int kVisitorsItem = 12;
inline constexpr int kStandsItem = 13;
// Lengthens the absence the welcome back pays for.
inline constexpr int kCashRegisterItem = 14;

// The tab whose mark an affordable item lights.
constexpr int TabOfItem(int item) {
  return item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3;
}

}  // namespace research
