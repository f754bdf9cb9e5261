#pragma once
#include <array>
#include <span>
#include <string>

#include "core/defines.h"
#include "core/game_data.h"
#include "core/numbers.h"
#include "engine/clock.h"

// The shared state of the game, read and written directly by every part of it: the prices that
// change, the zoo being played, the records and the player's settings.
//
// Every member is set to its first-use value by ResetToFirstUse(), which runs once during static
// initialisation (so do not read Defines from another static initialiser) and again whenever a
// test wants a fresh start.
namespace Defines {
// Per outlet index (tile type - TILE_OUTLET): start price and base income per minute.
extern std::array<Numbers, OUTLET_TYPES> nbStartCost;
extern std::array<Numbers, OUTLET_TYPES> nbBaseIncome;
// Per research item: its current price in the active zoo, and its price at level 0.
extern std::array<Numbers, RESEARCH_ITEMS> nbBonusBaseCost;
extern std::array<Numbers, RESEARCH_ITEMS> nbDefaultCost;
// Per zoo: the price of the new-zoo purchase of the main building.
extern std::array<Numbers, ZOO_COUNT> nbNewOutlet;

// State of the zoo being played.
extern int iActiveZoo;
extern std::span<const int> iTileType;  // layout of the active zoo; empty until one is chosen
extern Numbers _nbTotalCoins;
extern Numbers _nbSum;
extern Numbers TAP_GAIN;
extern Numbers nbGainPerMinute;
extern std::array<float, MULTIPLIER_SLOTS + 1> fBonusMultipliers;  // the last entry is never used
extern float fBusFrequency;                                        // earnings credits per minute
extern GameData data;
extern LevelData lvlData;
extern int iSelectedLanguage;
extern bool bMusic;
// The sound effects follow the music switch until the player sets them apart.
extern bool bEffects;
extern bool bEffectsApart;
// The language the player chose (a text table code such as "de"); empty: the system's.
extern std::string strLanguage;
extern std::string _sGlobalKey;
extern int iStandMultiplicator;
extern engine::DateTime _dt;  // start of the running wheel bonus (UTC); the minimum date: none
extern float fWheelBonusMultiplicator;
extern std::string strBonusWheelPerc;

// Puts every member back to its first-use value.
void ResetToFirstUse();

// Amount pairs: an amount as the records keep it, and back (with 2 decimals).
AmountPair ToPair(const Numbers& n);
Numbers FromPair(const AmountPair& pair);
}  // namespace Defines
