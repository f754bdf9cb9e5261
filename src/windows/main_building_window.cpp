/*
 * Sells research levels for the active zoo and the purchase that completes it. ChosenLevels works
 * out how many levels the chosen amount gives and what they cost; the labels, the button faces and
 * the purchase itself rely on it. Each price lives in Defines::nbBonusBaseCost: CreateBonusCost
 * rebuilds it from the owned levels in awake, and BuyLevel raises it after each level sold. The
 * frame step refreshes texts and buttons, so a change in the money shows without a click.
 * UnlockNewOutlet completes the zoo, then leads on to the next one or, after the last, to the
 * finale.
 */
#include "windows/main_building_window.h"

#include <algorithm>
#include <string>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/research_table.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "menus/finale.h"
#include "text/lstring.h"
#include "windows/research_effects.h"
#include "windows/research_items.h"
#include "windows/unlock_habitat.h"
#include "windows/window_controls.h"
#include "windows/window_fade.h"
#include "windows/window_texts.h"
#include "zoo/game.h"
#include "zoo/number_copy.h"

namespace {

// States kept in Defines::data.iUnlockedZoo. Completing a zoo raises the next one from locked to
// unlocked; that zoo's own purchase then makes it completed.
constexpr int kZooCompleted = 2;
constexpr int kZooUnlocked = 1;
constexpr int kZooLocked = 0;
// Visitors rise 25, 50, 75 and then no more.
constexpr int kMostVisitorsStillRising = 73;
constexpr int kVisitorsPerLevel = 25;

// Gives null for an index outside the list, so a label list shorter than the number of research
// items does no harm in the loops below.
template <class T>
T* At(const std::vector<T*>& items, int i) {
  return i >= 0 && i < int(items.size()) ? items[i] : nullptr;
}

int Zoo() {
  return Defines::iActiveZoo;
}
// Refers into Defines::data, so BuyLevel raises the active zoo's stored level directly through it.
int& ItemLevel(int item) {
  return Defines::data.iBonusLevels[Zoo()][item];
}
int& ZooState(int zoo) {
  return Defines::data.iUnlockedZoo[zoo];
}

std::string LevelText(int item) {
  return std::to_string(ItemLevel(item)) + " / " + std::to_string(Defines::iMaxBonus[item]);
}

std::string ZooEarningText() {
  return Defines::nbGainPerMinute.GetNbAsString() + WindowText(LString::PER_MIN);
}

}  // namespace

// Prices have to be rebuilt before UpdateTexts, which reads them through ChosenLevels. A missing
// header button still gets a null entry, so _HeaderTableImages keeps the same indices as
// _TableButtons.
void MainBuildingWindow::awake() {
  _HeaderTableImages.clear();
  for (engine::Button* header : _TableButtons)
    _HeaderTableImages.push_back(header ? header->object().get<engine::Image>() : nullptr);
  SetText(txtZooEarning, ZooEarningText());
  CreateBonusCost();
  UpdateTexts();
  updateButtonColor();
  // The refresh above lights the marks of tabs with an affordable item; they are put out again
  // before the window hides.
  for (engine::Object* mark : goExclamationMark) ShowObject(mark, false);
  object().setActive(false);
}

void MainBuildingWindow::update(float) {
  UpdateTexts();
  CheckHabitatUpgradable();
  if (engine().input().backPressed()) CloseWindow();
}

void MainBuildingWindow::OpenWindow() {
  BaseColor.a = 0.5f;
  _imgShadow->color = BaseColor;
  if (_goUpgradeHabitat && !_goUpgradeHabitat->activeSelf()) _goUpgradeHabitat->setActive(true);
  FadeWindowIn(*_imgShadow);
  SetText(txtNewHabitatCaption,
          WindowText(Zoo() == Defines::LAST_ZOO ? LString::CONGRATULATIONS : LString::NEW_HABITAT));
  CheckHabitatUpgradable();
  object().setActive(true);
  UpdateTexts();
}

void MainBuildingWindow::CloseWindow() {
  FadeWindowOut(*_imgShadow, object());
}

bool MainBuildingWindow::IsOpened() const {
  return object().activeSelf();
}

// The click is handed to the game as a click for gain, and the window stays open.
void MainBuildingWindow::ClickOutsideWindow() {
  if (Game::instance) Game::instance->ClickForGain();
}

// Selects one tab by repainting them all; an idx that matches no tab would leave every header
// unselected and its screen hidden.
void MainBuildingWindow::ClickOnTable(int idx) {
  for (int i = 0; i < int(_TableButtons.size()); ++i) {
    if (engine::Image* face = At(_HeaderTableImages, i))
      face->sprite = _sprButtons[i == idx ? 0 : 1];
    ShowObject(At(_goScreen, i), i == idx);
  }
}

// The next level's price is the default cost times (1 + multiplicator), once per owned level: a
// cost of 100 with a multiplicator of 0.5 goes 100, 150, 225 at level 2. Starting from the default
// cost means that a repeated call does not compound the price.
void MainBuildingWindow::CreateBonusCost() {
  for (int i = 0; i < Defines::RESEARCH_ITEMS; ++i) {
    Numbers& price = Defines::nbBonusBaseCost[i];
    const Numbers& base = Defines::nbDefaultCost[i];
    price.SetValue(base.GetBaseVal(), base.GetExpVal(), 2);
    for (int level = 0; level < ItemLevel(i); ++level)
      price.Mul(1 + Defines::_fBonusMultiplicators[i], true);
  }
}

void MainBuildingWindow::ClickOnButton(int idx) {
  if (idx < 0 || idx >= Defines::RESEARCH_ITEMS) return;
  Numbers cost;
  // A fixed amount comes back without regard to the money, so its total still has to be compared
  // below.
  const int levels = ChosenLevels(idx, cost);
  // An amount is bought whole or not at all.
  if (levels == 0 || !Defines::_nbTotalCoins.IsGreater(cost)) return;
  // BuyLevel tests the level limit and the money again for each level, and the loop stops at the
  // first one refused.
  for (int i = 0; i < levels && BuyLevel(idx); ++i) {
  }
  AudioManager::Play(engine::synth::kPurchase);
  UpdateTexts();
  Defines::SaveTotalCoins();
}

bool MainBuildingWindow::BuyLevel(int idx) {
  Numbers& price = Defines::nbBonusBaseCost[idx];
  if (ItemLevel(idx) >= Defines::iMaxBonus[idx] || !Defines::_nbTotalCoins.IsGreater(price))
    return false;
  const int level = ++ItemLevel(idx);
  // Paid before the price rises, or the player would be charged for the level after this one.
  Defines::_nbTotalCoins.Sub(price);
  price.Mul(1 + Defines::_fBonusMultiplicators[idx], true);
  ApplyResearch(idx, level);
  if (Game::instance) {
    Game::instance->UpdateZooEarning();
    // Odd levels alone reach UpdateStands: level 1 passes 0, level 3 passes 1, level 5 passes 2.
    if (idx == research::kStandsItem && level % 2 == 1) Game::instance->UpdateStands(level / 2);
    Game::instance->UpdateEarningValuesByBonuses();
  }
  Tally::ResearchBought();
  return true;
}

void MainBuildingWindow::ChangeAmount(int idx) {
  if (idx < 0 || idx >= int(kBuyAmounts.size())) return;
  _iActiveAmount = idx;
  for (int i = 0; i < int(imgAmountButtons.size()); ++i)
    if (imgAmountButtons[i])
      imgAmountButtons[i]->color = i == idx ? engine::kWhite : colAmountInactive;
  UpdateTexts();
}

// Adds up the rising prices on a copy, leaving the shared price untouched. A fixed amount is
// capped by the levels left, so its cost may exceed the money; MAX also stops at the money. With a
// price of 100, a multiplicator of 0.5 and 300 coins, MAX tries totals of 100, 250 and 475 and
// returns 2 levels for 250.
int MainBuildingWindow::ChosenLevels(int item, Numbers& cost) const {
  const int left = Defines::iMaxBonus[item] - ItemLevel(item);
  const bool max = _iActiveAmount == kMaxAmount;
  const int wanted = max ? left : std::min(kBuyAmounts[size_t(_iActiveAmount)], left);
  Numbers price;
  CopyNumber(Defines::nbBonusBaseCost[item], price, 2);
  cost.SetValue(0, 0, 2);
  int n = 0;
  for (; n < wanted; ++n) {
    // The sum is tried in a separate number, so cost keeps the last accepted total when the loop
    // breaks.
    Numbers total = cost;
    total.Add(price);
    if (max && !Defines::_nbTotalCoins.IsGreater(total)) break;
    cost = total;
    price.Mul(1 + Defines::_fBonusMultiplicators[item], true);
  }
  // Also reached at the item's maximum level. Callers have to look at the count, since the cost
  // alone does not tell that nothing can be bought.
  if (n == 0) CopyNumber(Defines::nbBonusBaseCost[item], cost, 2);
  return n;
}

// Tap research ends after raising its percentage; frequency and visitors change their own value
// and then go on to the multiplier slot like the other items.
void MainBuildingWindow::ApplyResearch(int item, int level) {
  if (item == research::kTapItem) {
    Defines::data.iTapPercent[Zoo()] += research::kTapPercentPerLevel;
    return;
  }
  if (item == research::kFrequencyItem) {
    int& interval = Defines::data.iBusFrequency[Zoo()];
    if (interval > research::kShortestInterval) --interval;
    engine().log().info("Defines.data.iBusFrequency[Defines.iActiveZoo]: " +
                        std::to_string(interval));
    // Turns seconds between payouts into payouts a minute: an interval of 20 gives 3.
    Defines::fBusFrequency = Defines::SECONDS_PER_MINUTE / float(interval);
  }
  if (item == research::kVisitorsItem) {
    int& visitors = Defines::data.iPeoplePerZoo[Zoo()];
    if (visitors <= kMostVisitorsStillRising) visitors += kVisitorsPerLevel;
  }
  const int slot = core::slotOfResearchItem(item);
  Defines::fBonusMultipliers[slot] = Defines::MultiplierSlotValue(slot, level);
}

void MainBuildingWindow::UpdateTexts() {
  SetText(txtNewHabitatPrice, Defines::nbNewOutlet[Zoo()].GetNbAsString());
  for (int i = 0; i < Defines::RESEARCH_ITEMS; ++i) {
    Numbers cost;
    // One result feeds the price, the effect and the caption, so the three agree on the number of
    // levels.
    const int levels = ChosenLevels(i, cost);
    SetText(At(txtItemPrices, i), cost.GetNbAsString());
    SetText(At(txtItemLevels, i), LevelText(i));
    SetText(At(txtItemEffects, i), ResearchEffectText(i, levels));
    SetText(At(txtItemUpgradeCaptions, i),
            WindowUpperText(LString::UPGRADE) + (levels > 1 ? " x" + std::to_string(levels) : ""));
  }
  SetText(txtZooEarning, ZooEarningText());
  updateButtonColor();
}

void MainBuildingWindow::updateButtonColor() {
  // Cleared before the loop, because items can share a tab and one buyable item is enough to light
  // its mark.
  for (engine::Object* mark : goExclamationMark) ShowObject(mark, false);
  for (int i = 0; i < int(imgButtons.size()) && i < Defines::RESEARCH_ITEMS; ++i) {
    const bool belowMax = ItemLevel(i) < Defines::iMaxBonus[i];
    Numbers cost;
    // The order of the tests matters: ChosenLevels fills cost before IsGreater reads it.
    const bool buyable =
        belowMax && ChosenLevels(i, cost) > 0 && Defines::_nbTotalCoins.IsGreater(cost);
    if (engine::Image* face = imgButtons[i]) {
      face->sprite = sprButtonsActiveInactive[buyable ? 0 : 1];
      if (auto* button = face->object().get<engine::Button>()) button->enabled = buyable;
    }
    if (buyable) UpdateExclamationMark(i);
    if (engine::Label* caption = At(txtItemCostCaptions, i)) caption->object().setActive(belowMax);
    if (engine::Label* caption = At(txtItemUpgradeCaptions, i))
      caption->object().setActive(belowMax);
    if (engine::Label* caption = At(txtItemMaxCaptions, i)) caption->object().setActive(!belowMax);
  }
}

void MainBuildingWindow::UpdateExclamationMark(int idx) {
  engine::Object* mark = goExclamationMark[research::TabOfItem(idx)];
  if (mark && !mark->activeSelf()) mark->setActive(true);
}

// The button is grey for a completed zoo or while the money does not cover the price. The flag is
// set before the null test, so it is right even without a button object.
void MainBuildingWindow::CheckHabitatUpgradable() {
  const bool completed = ZooState(Zoo()) == kZooCompleted;
  ShowObject(goTextsButton[0], !completed);
  ShowObject(goTextsButton[1], !completed);
  ShowObject(goTextsButton[2], completed);
  bGrayButton = completed || !Defines::_nbTotalCoins.IsGreater(Defines::nbNewOutlet[Zoo()]);
  if (!_goUpgradeHabitat) return;
  if (auto* face = _goUpgradeHabitat->get<engine::Image>())
    face->sprite = _sprButtonsSprite[bGrayButton ? 1 : 0];
  if (auto* button = _goUpgradeHabitat->get<engine::Button>()) button->enabled = !bGrayButton;
}

void MainBuildingWindow::UnlockNewOutlet() {
  const int zoo = Zoo();
  const Numbers& price = Defines::nbNewOutlet[zoo];
  // A completed zoo has nothing left to buy: a second purchase in the same frame (or one
  // through a direct call while the button is grey) would take the money for nothing.
  if (ZooState(zoo) == kZooCompleted || !Defines::_nbTotalCoins.IsGreater(price)) return;
  ZooState(zoo) = kZooCompleted;
  Tally::ZooCompleted();
  // A next zoo already unlocked or completed keeps its state, and the last zoo has none after it.
  if (zoo < Defines::LAST_ZOO && ZooState(zoo + 1) == kZooLocked) ZooState(zoo + 1) = kZooUnlocked;
  Defines::SaveData();
  Defines::_nbTotalCoins.Sub(price);
  AudioManager::Play(engine::synth::kFanfare);
  if (txtNewHabitatPrice && txtNewHabitatPrice->object().parent())
    txtNewHabitatPrice->object().parent()->setActive(false);
  Defines::SaveTotalCoins();
  if (zoo < Defines::LAST_ZOO) {
    if (_uhScript) _uhScript->OpenWindow(zoo);
    CloseWindow();
    return;
  }
  // The last zoo completed ends the season.
  Season::Finish(Achievements::EarnedCount());
  if (Game::instance) Game::instance->SaveTimeForOffline();
  Finale::Open(engine(), "Game");
}

// _imgShadow is dereferenced without a null test when the window opens and closes. The cost and
// maximum captions are not registered, as their uses skip a missing label.
void MainBuildingWindow::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(_TableButtons, "_TableButtons");
  references.requireEach(_goScreen, "_goScreen");
  references.requireEach(txtItemPrices, "txtItemPrices");
  references.require(txtNewHabitatPrice, "txtNewHabitatPrice");
  references.requireEach(txtItemLevels, "txtItemLevels");
  references.require(_goUpgradeHabitat, "_goUpgradeHabitat");
  references.requireEach(goTextsButton, "goTextsButton");
  references.requireEach(imgButtons, "imgButtons");
  references.requireEach(goExclamationMark, "goExclamationMark");
  references.require(_uhScript, "_uhScript");
  references.require(txtNewHabitatCaption, "txtNewHabitatCaption");
  references.require(_imgShadow, "_imgShadow");
  references.require(txtZooEarning, "txtZooEarning");
}
