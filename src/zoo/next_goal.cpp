/*
 * Chooses what the player should buy next and estimates how long the money for it takes.
 * FindNextGoal prefers a habitat still to build, then weighs the best earner's next picture tier
 * against the new zoo. Both functions read the active zoo's state from Defines, so their results
 * hold only for the moment of the call.
 */
#include "zoo/next_goal.h"

#include <cmath>

#include "core/defines.h"
#include "core/defines_state.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr int kZooCompleted = 2;

// The next level at which the picture changes, above level.
int NextTier(int level) {
  // The first tier above level is taken, so the table must be in ascending order.
  for (const int tier : Defines::iLevelTier)
    if (tier > level) return std::min(tier, Defines::MAX_LEVEL);
  return Defines::MAX_LEVEL;
}

// a / b for amounts, as a double; b is above 0.
double Ratio(const Numbers& a, const Numbers& b) {
  // Divides the base values and shifts by the exponents: 5 with exponent 6 over 2 with exponent 3
  // is 2.5 * 1000 = 2500.
  return double(a.GetBaseVal()) / double(b.GetBaseVal()) *
         std::pow(10.0, double(a.GetExpVal() - b.GetExpVal()));
}

NextGoal CheapestToBuild(const std::array<ZooTile*, core::kTilesPerZoo>& tiles) {
  NextGoal goal;
  for (ZooTile* tile : tiles) {
    if (!tile || tile->_iTileType < Defines::TILE_OUTLET || !tile->CanBeUpgraded()) continue;
    const Numbers& price = tile->_nbUpgradePrice;
    if (goal.tile && price.IsGreater(goal.cost)) continue;
    goal = {NextGoal::Kind::Habitat, tile, 1, price};
  }
  return goal;
}

ZooTile* BestBelowTheTop(const std::array<ZooTile*, core::kTilesPerZoo>& tiles) {
  ZooTile* best = nullptr;
  for (ZooTile* tile : tiles) {
    if (!tile || !tile->IsEnclosureActive() || tile->GetTileLevel() >= Defines::MAX_LEVEL) continue;
    if (!best || !best->_nbGainPerMinute.IsGreater(tile->_nbGainPerMinute)) best = tile;
  }
  return best;
}

}  // namespace

NextGoal FindNextGoal(const std::array<ZooTile*, core::kTilesPerZoo>& tiles) {
  NextGoal goal = CheapestToBuild(tiles);
  if (goal.tile) return goal;
  if (ZooTile* best = BestBelowTheTop(tiles)) {
    const int level = NextTier(best->GetTileLevel());
    // The price covers all levels up to the tier: from level 7 to a tier at 10 it is that of 3
    // levels.
    goal = {NextGoal::Kind::Habitat, best, level, best->CostOfLevels(level - best->GetTileLevel())};
  }
  const int zoo = Defines::iActiveZoo;
  const bool completed = Defines::data.iUnlockedZoo[static_cast<size_t>(zoo)] == kZooCompleted;
  const Numbers& newZoo = Defines::nbNewOutlet[static_cast<size_t>(zoo)];
  if (!completed && (!goal.tile || goal.cost.IsGreater(newZoo)))
    goal = {NextGoal::Kind::NewZoo, nullptr, 0, newZoo};
  return goal;
}

int64_t SecondsToAfford(const Numbers& cost, const Numbers& perPayout, int period,
                        float secondsIntoPeriod) {
  if (Defines::_nbTotalCoins.IsGreater(cost)) return 0;
  // Also keeps Ratio from dividing by zero.
  if (!(perPayout.GetBaseVal() > 0) || period <= 0) return -1;
  Numbers missing = cost;
  missing.Sub(Defines::_nbTotalCoins);
  // A hundred years of payouts is as good as never; it keeps the count in range.
  const double payouts = std::min(std::ceil(Ratio(missing, perPayout)), 1e10);
  // The first payout needs only the rest of the current period. With 250 missing, 100 per payout
  // and 5 seconds into a period of 20, 3 payouts are needed: 15 + 2 * 20 = 55 seconds.
  const double toFirst = std::max(0.0, double(period) - double(secondsIntoPeriod));
  return static_cast<int64_t>(toFirst + (payouts - 1) * double(period));
}
