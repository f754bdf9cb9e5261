/*
 * Prices, buys and pays out habitat levels, and shows or hides the icon that offers them. A
 * purchase goes through several calls: CanBeUpgraded(int) fixes the number of levels and their
 * total, UpgradeOutlet raises the saved level, picture stage and earnings, and UpdatePrice then
 * moves the price on by the number fixed earlier. Earnings are computed afresh from the base
 * amount and the level, so they don't build up errors from one purchase to the next. Levels and
 * stages live in Defines::data for the active zoo, while the prices are kept in the tile and
 * copied there.
 */
#include <algorithm>
#include <cmath>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/unlock_animation.h"
#include "windows/upgrade_zoo_tile.h"
#include "zoo/number_copy.h"
#include "zoo/zoo_tile.h"

namespace {
// A choice at or above this many levels means as many levels as the money covers.
constexpr int kAffordableChoice = 100;
}  // namespace

// True means the tile is not built yet, not that the money suffices; the window gets it as its
// second argument.
bool ZooTile::CanBeUpgraded() const {
  return GetPictureStage() == 0;
}

void ZooTile::OpenUpgradeWindow() {
  if (!_uzgScript) return;
  const engine::Sprite thumbnail = _imgThumbnail ? _imgThumbnail->sprite : engine::Sprite{};
  _uzgScript->OpenWindow(thumbnail, CanBeUpgraded(), this);
}

void ZooTile::ClickOnUpgrade() {
  OpenUpgradeWindow();
}

void ZooTile::UpgradeOutletTutorial() {
  if (_uzgScript) _uzgScript->UpgradeOutlet();
}

// Besides answering, this sets iUpgradeLevels and _nbFinalUpgradeCost, which UpdatePrice and the
// getters read later. An early refusal at the level cap leaves both as they were.
bool ZooTile::CanBeUpgraded(int levelCount) {
  const int level = GetTileLevel();
  if (levelCount < kAffordableChoice && level + levelCount > Defines::MAX_LEVEL) return false;
  if (levelCount == 10) {
    _nbFinalUpgradeCost = CostOfLevels(10);
    iUpgradeLevels = 10;
    return Defines::_nbTotalCoins.IsGreater(_nbFinalUpgradeCost);
  }
  if (levelCount == 1) {
    CopyNumber(_nbUpgradePrice, _nbFinalUpgradeCost, 2);
    iUpgradeLevels = 1;
    return Defines::_nbTotalCoins.IsGreater(_nbFinalUpgradeCost);
  }
  // Choices from kAffordableChoice up skip the cap check above because AffordableLevels stops at
  // MAX_LEVEL itself. If not even one level is covered, iUpgradeLevels becomes 0 and the former
  // cost stays.
  iUpgradeLevels = AffordableLevels(&_nbFinalUpgradeCost);
  return false;
}

// With 300 coins, a price of 100 and a multiplier of 1.1, the totals run 100, 210, 331; the third
// is too much, so the result is 2 and cost is 210. The price is raised on a local copy, so asking
// changes nothing in the tile.
int ZooTile::AffordableLevels(Numbers* cost) const {
  const int level = GetTileLevel();
  Numbers price, total;
  CopyNumber(_nbUpgradePrice, price, 2);
  total.SetValue(0, 0, 2);
  int n = 0;
  while (level + n < Defines::MAX_LEVEL) {
    total.Add(price);
    if (!Defines::_nbTotalCoins.IsGreater(total)) break;
    if (cost) CopyNumber(total, *cost, 2);
    price.Mul(_fPriceMultiplier, true);
    ++n;
  }
  return n;
}

Numbers ZooTile::CostOfLevels(int levels) const {
  Numbers price, total;
  CopyNumber(_nbUpgradePrice, price, 2);
  total.SetValue(0, 0, 2);
  for (int i = 0; i < levels; ++i) {
    total.Add(price);
    price.Mul(_fPriceMultiplier, true);
  }
  return total;
}

std::string ZooTile::getCostString() const {
  return _nbUpgradePrice.GetNbAsString();
}

// Takes no money and leaves the prices alone. Returns false only at the top level; b reports
// whether the picture changed.
bool ZooTile::UpgradeOutlet(bool& b, int lvls) {
  b = false;
  const int z = Defines::iActiveZoo;
  // A reference into the saved data, so the assignment below changes the saved level itself.
  int& level = Defines::data.iZooData2[z][_iTileIndex];
  if (level >= Defines::MAX_LEVEL) return false;
  const int before = level;
  level = std::min(level + lvls, Defines::MAX_LEVEL);
  Tally::LevelsBought(before, level);
  int& stage = Defines::data.iZooData[z][_iTileIndex];
  // The stage doubles as the index of the next tier to reach, so its bound is tested before the
  // lookup.
  if (stage <= Defines::TOP_PICTURE_STAGE && level >= Defines::iLevelTier[stage]) {
    b = true;
    // Derived from the level instead of counted up by one, since a purchase of many levels can
    // pass several tiers at once.
    stage = GetSpriteByLevel(level);
    const engine::Sprite next =
        stage < static_cast<int>(_sprAllImages.size()) ? _sprAllImages[stage] : engine::Sprite{};
    if (_uaScript) _uaScript->StartUpdateAnimation(this, next);
  }
  UpgradeEarnings(0, level);
  Defines::SaveData();
  return true;
}

void ZooTile::UpdatePrice() {
  for (int i = 0; i < iUpgradeLevels; ++i) {
    _nbUpgradePrice.Mul(_fPriceMultiplier, true);
    _nbUpgradeCost.Mul(_fPriceMultiplier, true);
  }
  Defines::data.fUpgrades[GetCurentIdxOfSave()] = Defines::ToPair(_nbUpgradePrice);
  Defines::SaveData();
}

Numbers ZooTile::EarningsAtLevel(int level) const {
  const Numbers base(_baseGainAmount.GetBaseVal(), _baseGainAmount.GetExpVal(), 2);
  std::array<Numbers, kTierCount> tiers;
  for (Numbers& tier : tiers) CopyNumber(base, tier, 2);
  Numbers total;
  CopyNumber(base, total, 2);
  total.Mul(float(level), true);
  if (level >= Defines::iLevelTier[1]) {
    // The first tier is multiplied in place (no view), so later tiers add its weighted value.
    tiers[0].Mul(float(Defines::iLevelTier[1]), true);
    tiers[0].Mul(fLevelMultiplicator[0], true);
    total.Add(tiers[0]);
  }
  // Every later tier adds the base times the tier's level, plus every lower tier's bonus,
  // weighted as a view.
  for (int tier = 1; tier < kTierCount; ++tier) {
    // The lookup is one ahead of the loop, so iLevelTier needs at least kTierCount + 1 entries.
    if (level < Defines::iLevelTier[tier + 1]) continue;
    Numbers& amount = tiers[tier];
    amount.Mul(float(Defines::iLevelTier[tier + 1]), true);
    for (int lower = 0; lower < tier; ++lower) amount.Add(tiers[lower]);
    amount.Mul(fLevelMultiplicator[tier], false);
    total.Add(amount);
  }
  // Each further zoo earns four times as much: factor 1 in zoo 0, 4 in zoo 1, 16 in zoo 2.
  const float zooFactor = Defines::iActiveZoo > 0 ? std::pow(4.0f, float(Defines::iActiveZoo)) : 1;
  total.Mul(zooFactor, false);
  Numbers earnings;
  CopyNumber(total, earnings, 2);
  return earnings;
}

// Earnings that match no level at all also give false, so true means that a specific other level
// explains them.
bool ZooTile::EarnedAtAnotherLevel(const AmountPair& earned, int level) const {
  if (Defines::ToPair(EarningsAtLevel(level)) == earned) return false;
  for (int other = 1; other <= Defines::MAX_LEVEL; ++other)
    if (other != level && Defines::ToPair(EarningsAtLevel(other)) == earned) return true;
  return false;
}

Numbers ZooTile::GainPerMinuteOf(int levels) const {
  // An unbuilt habitat counts as level 0 whatever is stored, so its whole first income is the gain
  // and nothing is subtracted.
  const int level = GetPictureStage() > 0 ? GetTileLevel() : 0;
  auto perMinute = [this](int at) {
    Numbers amount = EarningsAtLevel(at);
    amount.Mul(fPerc, true);
    amount.Mul(Defines::fWheelBonusMultiplicator, true);
    Season::Raise(amount);
    return amount;
  };
  // From level 5, ten levels give the income at 15 less that at 5. The cap makes the gain zero at
  // MAX_LEVEL.
  Numbers gain = perMinute(std::min(level + levels, Defines::MAX_LEVEL));
  if (level > 0) gain.Sub(perMinute(level));
  return gain;
}

void ZooTile::UpgradeEarnings(int /*before*/, int after) {
  const Numbers earnings = EarningsAtLevel(after);
  CopyNumber(earnings, _GainAmount, 2);
  CopyNumber(earnings, _nbGainByLevel, 2);
  UpdateEarnings();
  Defines::SaveOutletEarning(_GainAmount, GetCurentIdxOfSave());
}

// Stage 1 below the first tier above 0, then one stage more for every tier reached.
int ZooTile::GetSpriteByLevel(int level) {
  int stage = 1;
  for (int tier = 1; tier < int(Defines::iLevelTier.size()); ++tier)
    if (level >= Defines::iLevelTier[tier]) stage = tier + 1;
  return stage;
}

void ZooTile::CheckUpgrade(int /*idx*/) {
  if (_iTileType <= Defines::TILE_CENTER) {
    DisableUpgrade();
    return;
  }
  if (GetPictureStage() < Defines::TOP_PICTURE_STAGE && GetTileLevel() < Defines::MAX_LEVEL &&
      Defines::_nbTotalCoins.IsGreater(_nbUpgradeCost))
    EnableUpgrade();
  else
    DisableUpgrade();
}

void ZooTile::EnableUpgrade() {
  if (!_goUpdateIcons || _goUpdateIcons->activeSelf()) return;
  _bUpgradeAvailable = true;
  _goUpdateIcons->setActive(true);
  engine::Tweens& tweens = engine().tweens();
  // DisableUpgradeIcon hides the icon without cancelling its movement, so a tween may still be
  // running here; a second one must not be started on top of it.
  if (tweens.isTweening(*_goUpdateIcons)) return;
  _goUpdateIcons->localPosition = {0, ICON_REST_Y, 0};
  tweens.moveLocal(*_goUpdateIcons, 1, ICON_REST_Y + ICON_BOB, 1).setLoopPingPong().setAmbient();
}

void ZooTile::DisableUpgrade() {
  if (!_goUpdateIcons || !_goUpdateIcons->activeSelf()) return;
  _bUpgradeAvailable = false;
  engine().tweens().cancel(*_goUpdateIcons);
  _goUpdateIcons->setActive(false);
}

void ZooTile::DisableUpgradeIcon() {
  if (_goUpdateIcons) _goUpdateIcons->setActive(false);
}
