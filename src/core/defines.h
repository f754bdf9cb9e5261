#pragma once
#include <array>
#include <span>
#include <string_view>

#include "core/game_data.h"
#include "core/research_table.h"

// The game's constants and the balancing tables that never change, read directly by every part
// of the game. The run state that shares the Defines name is in core/defines_state.h, its saves
// in core/defines_saves.h.
namespace Defines {
// Tile types.
inline constexpr int TILE_EMPTY = 0;
inline constexpr int TILE_PARK = 1;
inline constexpr int TILE_PARK2 = 2;  // drawn mirrored
inline constexpr int TILE_PARK3 = 3;
inline constexpr int TILE_PARK4 = 4;
inline constexpr int TILE_PARK5 = 5;
inline constexpr int TILE_CENTER = 6;
inline constexpr int TILE_OUTLET = 7;  // every type from here on is a habitat
inline constexpr int TILE_OUTLET_ELEPHANT = 7;
inline constexpr int TILE_OUTLET_GAZELLE = 8;
inline constexpr int TILE_OUTLET_GORILLA = 9;
inline constexpr int TILE_OUTLET_CROCODILE = 10;
inline constexpr int TILE_OUTLET_LION = 11;
inline constexpr int TILE_OUTLET_BEAR = 12;
inline constexpr int TILE_OUTLET_FLAMINGO = 13;
inline constexpr int TILE_OUTLET_TIGER = 14;
inline constexpr int TILE_OUTLET_PENGUIN = 15;
inline constexpr int TILE_OUTLET_SEAL = 16;
inline constexpr int TILE_OUTLET_ZEBRA = 17;
inline constexpr int TILE_OUTLET_GIRAFFE = 18;

inline constexpr int ANIMAL_CARNIVORE = 0;
inline constexpr int ANIMAL_HERBIVORE = 1;
inline constexpr int ANIMAL_OMNIVORE = 2;

inline constexpr int TILES_PER_LEVEL = core::kTilesPerZoo;
inline constexpr int MAX_LEVEL = 250;
inline constexpr int GAIN_TIME = core::kStartBusInterval;
inline constexpr float SECONDS_PER_MINUTE = 60.0f;

// Multiplier slots, indexes of fBonusMultipliers.
inline constexpr int BONUS_BABY = 0;
inline constexpr int BONUS_HERBIVORES = 1;
inline constexpr int BONUS_CARNIVERES = 2;
inline constexpr int BONUS_OMNIVORES = 3;
inline constexpr int BONUS_DIET = 4;
inline constexpr int BONUS_SPECIAL = 5;
inline constexpr int BONUS_SAFETY = 6;
inline constexpr int BONUS_OPTIMALIZATION = 7;
inline constexpr int BONUS_TRAINING = 8;
inline constexpr int BONUS_MEDICATION = 9;
inline constexpr int BONUS_FREQUENCY = 10;
inline constexpr int BONUS_BUS_STATION = 11;
inline constexpr int BONUS_STANDS = 12;
inline constexpr int BONUS_CASH = 13;
inline constexpr int MULTIPLIER_SLOTS = core::kMultiplierSlots;
// The slots that raise every habitat's earnings besides the baby slot and its diet's slot, in
// the order their percentages are summed; the frequency and cash slots raise no earnings.
inline constexpr std::array<int, 8> SHARED_EARNING_SLOTS = {
    BONUS_DIET,     BONUS_SPECIAL,    BONUS_SAFETY,      BONUS_OPTIMALIZATION,
    BONUS_TRAINING, BONUS_MEDICATION, BONUS_BUS_STATION, BONUS_STANDS};

inline constexpr int ZOO_COUNT = core::kZooCount;
inline constexpr int RESEARCH_ITEMS = core::kResearchItems;
inline constexpr int OUTLET_TYPES = 12;
inline constexpr int LAST_ZOO = ZOO_COUNT - 1;
// Tiles that hold the same thing in every layout.
inline constexpr int PENGUIN_TILE = 5;  // the cheapest habitat, the one the tutorial builds
inline constexpr int CENTER_TILE = 7;   // the main building
// The picture stage of the top level; a habitat's stage runs from 1 up to it, 0 = not built.
inline constexpr int TOP_PICTURE_STAGE = 5;
using Layout = std::array<int, TILES_PER_LEVEL>;

// Suffix of the exponent 3 * index.
inline constexpr std::array<std::string_view, 12> strCompactShort = {"",  "K", "M", "B", "t", "q",
                                                                     "Q", "s", "S", "o", "n", "d"};
// Scale for showing `dec` decimals (index = dec); entries 8 to 10 are all 10^8 by design.
inline constexpr std::array<float, 12> fDecNb = {1,         10,        100,       1000,
                                                 10000,     100000,    1000000,   10000000,
                                                 100000000, 100000000, 100000000, 1000000000};

// Level at which picture stage i begins.
inline constexpr std::array<int, 6> iLevelTier = {0, 10, 25, 100, 250, 500};

// Zoo layouts: the tile type of every tile, one table per zoo.
inline constexpr Layout iTileType_1 = {8, 18, 3, 16, 1, 15, 3, 6, 4, 17, 13, 5, 10, 2};
inline constexpr Layout iTileType_2 = {8, 18, 11, 16, 1, 15, 4, 6, 3, 17, 13, 1, 10, 2};
inline constexpr Layout iTileType_3 = {8, 18, 3, 16, 11, 15, 3, 6, 4, 17, 13, 1, 10, 7};
inline constexpr Layout iTileType_4 = {8, 18, 11, 16, 1, 15, 12, 6, 4, 17, 13, 1, 10, 7};
inline constexpr Layout iTileType_5 = {8, 18, 9, 16, 11, 15, 12, 6, 4, 17, 13, 1, 10, 7};
inline constexpr Layout iTileType_6 = {8, 18, 9, 16, 11, 15, 12, 6, 3, 17, 13, 14, 10, 7};

// Animal class of each outlet index.
inline constexpr std::array<int, OUTLET_TYPES> iOutletAnimalClass = {
    ANIMAL_HERBIVORE, ANIMAL_HERBIVORE, ANIMAL_HERBIVORE, ANIMAL_CARNIVORE,
    ANIMAL_CARNIVORE, ANIMAL_OMNIVORE,  ANIMAL_OMNIVORE,  ANIMAL_CARNIVORE,
    ANIMAL_CARNIVORE, ANIMAL_CARNIVORE, ANIMAL_HERBIVORE, ANIMAL_HERBIVORE};

// Research tables, per item: price growth per purchase, highest level.
inline constexpr auto _fBonusMultiplicators =
    core::researchColumn(&core::ResearchItem::priceGrowth);
inline constexpr auto iMaxBonus = core::researchColumn(&core::ResearchItem::maxLevel);
// Per multiplier slot: base of a power slot (10 and 13), increment of a linear slot (others).
inline constexpr auto iBonusModifier = core::slotColumn(&core::ResearchItem::slotBase);
inline constexpr auto iBonusModifier2 = core::slotColumn(&core::ResearchItem::slotStep);

// The layout table of zoo 0..5; empty for any other index.
std::span<const int> ZooLayout(int zoo);
// The multiplier slot of an animal class's diet (ANIMAL_*).
int DietSlot(int animalClass);
// Value of multiplier slot `slot` at research level `level`.
float MultiplierSlotValue(int slot, int level);
}  // namespace Defines
