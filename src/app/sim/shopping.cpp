/*
 * Picks the next thing for a simulated player to buy. BestPurchase builds a Purchase for a level
 * of each tile and for each research item, lets Valuation::worth turn its income gain into what
 * the chosen strategy gets out of it, and keeps the best worth per price. The gains are worked out
 * here from the Defines tables and the tiles' own amounts, without buying anything, so these
 * formulas have to follow the game's earning rules. State is read from the active zoo at the
 * moment of the call.
 */
#include "app/sim/shopping.h"

#include <algorithm>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/research_table.h"
#include "core/season.h"
#include "windows/research_items.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace sim {
namespace {

constexpr double kPercent = 100;
constexpr double kTapPercentPerLevel = 2;

int Zoo() {
  return Defines::iActiveZoo;
}

// The minutes of absence the welcome back pays for: `steps` of the research's step (one more
// than the cash register's level) and the season's extra time.
double CapMinutes(int steps) {
  // The step is in seconds and the result in minutes, the unit that patientShare counts in.
  return Season::AwayCapSeconds(steps * research::kAwaySecondsPerLevel) / 60.0;
}

// The bonus part of a slot's multiplier: a stored 1.25 gives 0.25 and a stored 1 gives 0.
// BonusFactor needs the parts without their 1 because the slots add up instead of multiplying.
double Slot(int slot) {
  return static_cast<double>(Defines::fBonusMultipliers[slot]) - 1;
}

// Slots that every habitat's earnings add up (the diet slots count for their own class).
bool IsSharedSlot(int slot) {
  const auto& shared = Defines::SHARED_EARNING_SLOTS;
  return slot == Defines::BONUS_BABY ||
         std::find(shared.begin(), shared.end(), slot) != shared.end();
}

bool IsDietSlot(int slot) {
  return slot == Defines::BONUS_HERBIVORES || slot == Defines::BONUS_CARNIVERES ||
         slot == Defines::BONUS_OMNIVORES;
}

// The season's multiplier of the habitats' earnings (1 in a first season).
double SeasonFactor() {
  return static_cast<double>(Season::Multiplier());
}

// What the research promises a habitat of this class: 1 plus the sum of its slots' percentages,
// times the running wheel bonus and the season's multiplier.
double BonusFactor(int animalClass) {
  // With a diet slot at 1.5, the baby slot at 1.2 and the shared slots at 1, the sum is 1 + 0.5 +
  // 0.2 = 1.7, not 1.5 * 1.2 = 1.8.
  double sum = 1 + Slot(Defines::DietSlot(animalClass)) + Slot(Defines::BONUS_BABY);
  for (int slot : Defines::SHARED_EARNING_SLOTS) sum += Slot(slot);
  return sum * static_cast<double>(Defines::fWheelBonusMultiplicator) * SeasonFactor();
}

bool Built(const ZooTile& tile) {
  return tile.IsEnclosureActive();
}

std::optional<Purchase> LevelPurchase(const ZooTile& tile, const LevelCurve& curve) {
  // Tile types below TILE_OUTLET have no level to sell. The check also keeps the index into
  // iOutletAnimalClass below from going negative.
  if (tile._iTileType < Defines::TILE_OUTLET) return std::nullopt;
  const int level = Defines::data.iZooData2[Zoo()][tile._iTileIndex];
  if (level >= Defines::MAX_LEVEL) return std::nullopt;
  // A habitat at level 0 counts as earning nothing yet, so its first level is credited with the
  // whole gain of level 1.
  const double before = level > 0 ? Amount(tile._nbGainByLevel) : 0;
  const double after = Amount(tile._baseGainAmount) * curve.factor(Zoo(), level + 1);
  const int animalClass = Defines::iOutletAnimalClass[tile._iTileType - Defines::TILE_OUTLET];
  return Purchase{Purchase::Kind::Level, tile._iTileIndex, Amount(tile._nbUpgradePrice),
                  (after - before) * BonusFactor(animalClass)};
}

// Income per minute before research of the built habitats that a slot raises.
double RaisedIncome(const Game& game, int slot) {
  double sum = 0;
  for (const ZooTile* tile : game._ztAllTiles) {
    if (!tile || !Built(*tile)) continue;
    // A diet slot raises the habitats of its own diet, while a shared slot takes in every built
    // one.
    if (IsDietSlot(slot) && Defines::DietSlot(tile->_iAnimalType) != slot) continue;
    sum += Amount(tile->_nbGainByLevel);
  }
  return sum;
}

std::optional<Purchase> ResearchPurchase(const Game& game, int item) {
  if (Defines::data.iBonusLevels[Zoo()][item] >= Defines::iMaxBonus[item]) return std::nullopt;
  const int slot = core::slotOfResearchItem(item);
  const bool earns = slot >= 0 && (IsSharedSlot(slot) || IsDietSlot(slot));
  // Because slots add up, one more level adds its modifier times the income before research,
  // whatever the other slots hold. With a modifier of 0.1, 500 of raised income, a wheel bonus of
  // 2 and a season multiplier of 1, the gain is 100 per minute. Items that raise no earnings still
  // come back as a purchase with gain 0, since worth() may value them in its own way.
  const double gain =
      earns ? static_cast<double>(Defines::iBonusModifier2[slot]) * RaisedIncome(game, slot) *
                  static_cast<double>(Defines::fWheelBonusMultiplicator) * SeasonFactor()
            : 0;
  return Purchase{Purchase::Kind::Research, item, Amount(Defines::nbBonusBaseCost[item]), gain};
}

}  // namespace

double Valuation::patientShare(double capMinutes) const {
  const double cycle = options_.sessionEveryHours * 60;
  // Not negative as long as a session is no longer than the cycle, which ParseSimOptions checks.
  // With 10 minutes every 4 hours and a cap of 120, the share is (10 + 120) / 240, about 0.54. A
  // cap above the 230 minutes away adds nothing more.
  const double away = cycle - options_.sessionMinutes;
  return (options_.sessionMinutes + std::min(away, capMinutes)) / cycle;
}

double Valuation::worth(const Purchase& p) const {
  const double income = Amount(Defines::nbGainPerMinute);
  const double season = SeasonFactor();
  const bool research = p.kind == Purchase::Kind::Research;
  switch (options_.strategy) {
    case Strategy::Tapper: {
      const double tapsPerMinute = options_.tapsPerSecond * 60;
      // The tap research adds no income of its own, so its worth is the extra tap money: at 5 taps
      // a second, an income of 1000 and a season multiplier of 1, that is 1000 * 300 * 2 / 100 =
      // 6000 per minute.
      if (research && p.index == research::kTapItem)
        return income / season * tapsPerMinute * kTapPercentPerLevel / kPercent;
      // Taps pay a share of the income before the season's multiplier.
      const double tapShare = tapsPerMinute * Defines::data.iTapPercent[Zoo()] / kPercent;
      // incomeGain already contains the season's multiplier, so the tap part is divided by it
      // again.
      return p.incomeGain * (1 + tapShare / season);
    }
    case Strategy::Patient: {
      const int levels = Defines::data.iBonusLevels[Zoo()][research::kCashRegisterItem] + 1;
      const double cap = CapMinutes(levels);
      // The cash register is worth the extra share of the present income that one more step of the
      // cap pays for. This reaches 0 once the cap covers the whole time away.
      if (research && p.index == research::kCashRegisterItem)
        return income * (patientShare(CapMinutes(levels + 1)) - patientShare(cap));
      return p.incomeGain * patientShare(cap);
    }
    default:
      return p.incomeGain;
  }
}

double Valuation::incomeWorth() const {
  // The present income is passed as if it were a level purchase with index -1, so that it misses
  // the special research cases and gets the strategy's ordinary factor.
  return worth({Purchase::Kind::Level, -1, 0, Amount(Defines::nbGainPerMinute)});
}

double WorthwhileRatio(const Valuation& valuation, double money, double goal) {
  // A goal already within reach sets no bar, and the division below never sees a zero or negative
  // wait. With 100 in hand, a goal of 600 and a worth of 50 per minute, the bar is 0.1.
  if (goal <= money) return 0;
  return valuation.incomeWorth() / (goal - money);
}

std::optional<Purchase> BestPurchase(const Game& game, const LevelCurve& curve,
                                     const Valuation& valuation, double money, double minRatio) {
  std::optional<Purchase> best;
  double bestRatio = minRatio;
  auto consider = [&](const std::optional<Purchase>& p) {
    // Dropping prices of 0 or less keeps the ratio finite.
    if (!p || p->price <= 0 || p->price > money) return;
    const double ratio = valuation.worth(*p) / p->price;
    // The comparison is strict, so a tie keeps the earlier candidate, habitats before research,
    // and a purchase worth nothing is not chosen at a bar of 0.
    if (ratio > bestRatio) {
      bestRatio = ratio;
      best = p;
    }
  };
  for (const ZooTile* tile : game._ztAllTiles)
    if (tile) consider(LevelPurchase(*tile, curve));
  for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item) consider(ResearchPurchase(game, item));
  return best;
}

}  // namespace sim
