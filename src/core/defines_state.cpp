/*
 * Holds the shared state and gives it its first-use values. ResetToFirstUse sets them all in one
 * place: it runs once during static initialisation, after the definitions, and can be called again
 * for a fresh start. It also resets the statistics, season and achievements, which are kept
 * outside Defines. ToPair and FromPair translate amounts between the running state and the
 * records.
 */
#include "core/defines_state.h"

#include "core/achievements.h"
#include "core/defines.h"
#include "core/number_text.h"
#include "core/pref_keys.h"
#include "core/season.h"
#include "core/tally.h"

// A member added here also needs its first-use value in ResetToFirstUse, or a later reset would
// leave it with the old one.
std::array<Numbers, Defines::OUTLET_TYPES> Defines::nbStartCost;
std::array<Numbers, Defines::OUTLET_TYPES> Defines::nbBaseIncome;
std::array<Numbers, Defines::RESEARCH_ITEMS> Defines::nbBonusBaseCost;
std::array<Numbers, Defines::RESEARCH_ITEMS> Defines::nbDefaultCost;
std::array<Numbers, Defines::ZOO_COUNT> Defines::nbNewOutlet;
int Defines::iActiveZoo;
std::span<const int> Defines::iTileType;
Numbers Defines::_nbTotalCoins;
Numbers Defines::_nbSum;
Numbers Defines::TAP_GAIN;
Numbers Defines::nbGainPerMinute;
std::array<float, Defines::MULTIPLIER_SLOTS + 1> Defines::fBonusMultipliers;
float Defines::fBusFrequency;
GameData Defines::data;
LevelData Defines::lvlData;
int Defines::iSelectedLanguage;
bool Defines::bMusic;
bool Defines::bEffects;
bool Defines::bEffectsApart;
std::string Defines::strLanguage;
std::string Defines::_sGlobalKey;
int Defines::iStandMultiplicator;
engine::DateTime Defines::_dt;
float Defines::fWheelBonusMultiplicator;
std::string Defines::strBonusWheelPerc;

namespace {

// Prices follow the order of the research table, so an item's index there is also its index in the
// result.
std::array<Numbers, Defines::RESEARCH_ITEMS> researchStartPrices() {
  std::array<Numbers, Defines::RESEARCH_ITEMS> prices;
  for (size_t i = 0; i < prices.size(); ++i) {
    const core::ResearchItem& item = core::kResearchTable[i];
    prices[i] = Numbers(item.priceMantissa, item.priceExponent, 2);
  }
  return prices;
}

}  // namespace

void Defines::ResetToFirstUse() {
  bMusic = true;
  bEffects = true;
  bEffectsApart = false;
  strLanguage.clear();
  Numbers::SetNotation(core::Notation::Letters);
  Tally::record = Statistics{};
  Tally::season = Statistics{};
  Season::record = SeasonRecord{};
  Achievements::Reset();
  // Mantissa, power of ten, decimals, indexed by tile type minus TILE_OUTLET. The penguin habitat
  // is type 15, so entry 8: price 100, the lowest.
  nbStartCost = {Numbers(100, 9, 1), Numbers(50, 3, 1),  Numbers(400, 12, 1), Numbers(5, 9, 1),
                 Numbers(20, 9, 1),  Numbers(10, 12, 1), Numbers(50, 6, 1),   Numbers(300, 15, 1),
                 Numbers(100, 0, 1), Numbers(1, 9, 1),   Numbers(2, 3, 1),    Numbers(1, 6, 1)};
  // Same index as the prices: entry 8 earns 33 a minute for its price of 100.
  nbBaseIncome = {Numbers(600, 6, 1), Numbers(1.5f, 3, 1), Numbers(600, 9, 1), Numbers(12, 6, 1),
                  Numbers(24, 6, 1),  Numbers(12, 9, 1),   Numbers(300, 3, 1), Numbers(900, 12, 1),
                  Numbers(33, 0, 1),  Numbers(1.2f, 6, 1), Numbers(120, 0, 1), Numbers(60, 3, 1)};
  // Both lists start equal because no research is bought yet; only this one follows the active
  // zoo's levels.
  nbBonusBaseCost = researchStartPrices();
  nbDefaultCost = researchStartPrices();
  nbNewOutlet = {Numbers(10, 9, 0),   Numbers(50, 9, 0),  Numbers(1, 12, 0),
                 Numbers(150, 12, 0), Numbers(10, 15, 0), Numbers(999, 18, 0)};
  iActiveZoo = 0;
  // The same amount a fresh GameData holds for each zoo, so the total matches the record of zoo 0.
  _nbTotalCoins = Numbers(core::kStartMoney, 0, 2);
  _nbSum = Numbers(0, 0, 0);
  TAP_GAIN = Numbers(100, 3, 1);
  nbGainPerMinute = Numbers(0, 0, 2);
  fBonusMultipliers.fill(1.0f);
  fBusFrequency = 3;
  data = GameData{};
  lvlData = LevelData{};
  iSelectedLanguage = 0;
  // LoadGlobals and SaveGlobals use this key for the music switch, so it must be set before either
  // runs.
  _sGlobalKey = PrefKeys::MUSIC;
  iStandMultiplicator = 3;
  _dt = engine::DateTime::minValue();
  fWheelBonusMultiplicator = 1;
  strBonusWheelPerc = "0 %";
  iTileType = {};
}

namespace {
// Runs after every member above is constructed: definitions in one file are initialised in order.
[[maybe_unused]] const bool firstUse = (Defines::ResetToFirstUse(), true);
}  // namespace

// The exponent becomes a float because a pair holds two floats: mantissa 1.5 with exponent 3 is
// kept as {1.5, 3}.
AmountPair Defines::ToPair(const Numbers& n) {
  return {n.GetBaseVal(), static_cast<float>(n.GetExpVal())};
}

Numbers Defines::FromPair(const AmountPair& pair) {
  return Numbers(pair[0], core::truncToInt(pair[1]), 2);
}
