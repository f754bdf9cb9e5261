/*
 * Looks up a zoo's layout and a diet's slot, and turns a research level into the multiplier its
 * slot contributes, all from constant tables.
 */
#include "core/defines.h"

#include <cmath>

std::span<const int> Defines::ZooLayout(int zoo) {
  static constexpr std::array<const Layout*, ZOO_COUNT> kLayouts = {
      &iTileType_1, &iTileType_2, &iTileType_3, &iTileType_4, &iTileType_5, &iTileType_6};
  if (zoo < 0 || zoo >= ZOO_COUNT) return {};
  return *kLayouts[static_cast<size_t>(zoo)];
}

int Defines::DietSlot(int animalClass) {
  switch (animalClass) {
    case ANIMAL_CARNIVORE:
      return BONUS_CARNIVERES;
    case ANIMAL_HERBIVORE:
      return BONUS_HERBIVORES;
    default:
      return BONUS_OMNIVORES;
  }
}

float Defines::MultiplierSlotValue(int slot, int level) {
  if (slot < 0 || slot >= MULTIPLIER_SLOTS) return 1.0f;
  const auto k = static_cast<size_t>(slot);
  if (slot == BONUS_FREQUENCY || slot == BONUS_CASH)
    return std::pow(iBonusModifier[k], static_cast<float>(level));
  // Linear slots grow from 1 by a fixed step: a step of 0.05 at level 3 would give 1.15.
  return iBonusModifier2[k] * static_cast<float>(level) + 1.0f;
}
