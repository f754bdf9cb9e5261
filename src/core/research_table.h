#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The research items the main building sells, one row each, in item order. An item's index is
// its column in the saved records, so a new item goes at the end. Every item but the tap item
// (index 1) feeds one multiplier slot: item 0 slot 0, item i slot i - 1 from item 2 on.
namespace core {

struct ResearchItem {
  std::string_view name;   // the text id of its name
  int tab;                 // the main building window's tab that lists it, 0..3
  std::string_view emoji;  // drawn on its icon
  int maxLevel;
  // The price at level 0 is priceMantissa x 10^priceExponent; each purchase raises it by
  // priceGrowth.
  float priceMantissa;
  int priceExponent;
  float priceGrowth;
  // Its slot's value at level L: slotBase^L for the frequency and cash slots, else
  // slotStep x L + 1. The tap item feeds no slot: its two are unused.
  float slotBase;
  float slotStep;
};

// clang-format off
inline constexpr auto kResearchTable = std::to_array<ResearchItem>({
    {"BABY_ANIMALS",  0, "🍼", 50,  100,  0, 0.4f, 1.1f,  0.1f},
    {"ADVERTISEMENT", 0, "📣", 50,  8,    3, 0.4f, 0,     0},
    {"HERBIVORES",    1, "🥕", 50,  2,    3, 0.4f, 1.05f, 0.05f},
    {"CARNIVORES",    1, "🍖", 50,  4,    3, 0.4f, 1.07f, 0.07f},
    {"OMNIVORES",     1, "🍯", 50,  5,    3, 0.4f, 1.1f,  0.1f},
    {"DIET",          1, "🥗", 100, 8,    3, 0.3f, 1.05f, 0.05f},
    {"SPECIAL",       1, "🎁", 20,  10,   3, 0.5f, 1.15f, 0.15f},
    {"SAFETY",        2, "🛡️", 50,  4.5f, 3, 0.4f, 1.05f, 0.05f},
    {"CONDITIONS",    2, "🏡", 50,  6,    3, 0.4f, 1.1f,  0.1f},
    {"TRAINING",      2, "🎾", 50,  7.5f, 3, 0.4f, 1.15f, 0.15f},
    {"VETERINARY",    2, "🩺", 50,  10,   3, 0.4f, 1.15f, 0.15f},
    {"BUS_FREQ",      3, "⏱️", 10,  10,   3, 0.8f, 1.0f,  1.0f},
    {"BUS_TOP_SIZE",  3, "🚌", 10,  8,    3, 0.8f, 1.2f,  0.2f},
    {"FOOD_STANDS",   3, "🍦", 12,  15,   3, 0.5f, 1.1f,  0.1f},
    {"CASH_REGISTER", 3, "💰", 5,   20,   3, 0.5f, 1.0f,  1.0f},
});
// clang-format on

inline constexpr int kResearchItems = static_cast<int>(kResearchTable.size());
inline constexpr int kMultiplierSlots = kResearchItems - 1;

// The research item whose level drives multiplier slot `slot`.
constexpr int researchItemOfSlot(int slot) {
  return slot == 0 ? 0 : slot + 1;
}
// Its inverse: the slot that research item `item` feeds, or -1 for the tap item.
constexpr int slotOfResearchItem(int item) {
  return item == 0 ? 0 : item == 1 ? -1 : item - 1;
}

// One field of every item, in item order.
template <typename T>
constexpr std::array<T, kResearchItems> researchColumn(T ResearchItem::*field) {
  std::array<T, kResearchItems> column{};
  for (int item = 0; item < kResearchItems; ++item)
    column[static_cast<size_t>(item)] = kResearchTable[static_cast<size_t>(item)].*field;
  return column;
}

// One field of the item that feeds each multiplier slot, in slot order.
constexpr std::array<float, kMultiplierSlots> slotColumn(float ResearchItem::*field) {
  std::array<float, kMultiplierSlots> column{};
  for (int slot = 0; slot < kMultiplierSlots; ++slot)
    column[static_cast<size_t>(slot)] =
        kResearchTable[static_cast<size_t>(researchItemOfSlot(slot))].*field;
  return column;
}

}  // namespace core
