#pragma once

// How the research items of the main building map onto the multiplier slots and tab marks.
namespace research {

inline constexpr int kTapItem = 1;
inline constexpr int kFrequencyItem = 11;
inline constexpr int kVisitorsItem = 12;
inline constexpr int kStandsItem = 13;

// The multiplier slot an item feeds, or -1 for the tap item, which feeds none.
constexpr int SlotOfItem(int item) {
  return item == 0 ? 0 : item == kTapItem ? -1 : item - 1;
}

// The tab whose mark an affordable item lights.
constexpr int TabOfItem(int item) {
  return item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3;
}

}  // namespace research
