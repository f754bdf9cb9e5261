/*
 * Tests the research window and the new-habitat window it leads to. Most tests write levels and
 * money into the saved records, load a zoo, open the window and tap its controls; they then
 * compare the records, the derived prices and earnings, and the texts on screen. The records have
 * to be filled before the load, because prices and multipliers are worked out from them at that
 * point. Completing a zoo goes on to the window for the next zoo or, after the last one, to the
 * finale.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "fx/floating_numbers.h"

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "windows_fixture.h"

namespace {

using ResearchTest = WindowsTest;

// The buy button of research item `item` on its tab's page.
std::string ItemButton(int item) {
  // Items 0-1 are on tab 0, 2-6 on tab 1, 7-10 on tab 2 and the rest on tab 3. Item 6 gives
  // "Panel/Page1/Content/Item06/Buy"; the item number has two digits, the page number one.
  const int tab = item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3;
  char path[64];
  std::snprintf(path, sizeof path, "Panel/Page%d/Content/Item%02d/Buy", tab, item);
  return path;
}

// The tab to tap before an item's button when its page is not the one in front. The ranges are the
// same as in ItemButton and have to change together with them.
std::string TabOf(int item) {
  return "Panel/Tab" + std::to_string(item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3);
}

struct ItemCase {
  int item;
  int purchases;
  const char* price;     // after the purchases
  // Levels add up and do not compound: three levels of item 0 at 10 % each give 1.3, not 1.331. It
  // is 1 for items that leave the earnings alone.
  float earningsFactor;  // what the purchases multiply the habitats' earnings by
};

class ResearchItems : public WindowsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ResearchItems, PurchasesRaiseLevelPriceAndEarnings) {
  const ItemCase c = GetParam();
  // An amount is a value and a power of ten, here 500 times 10 to the 27th, so that no price in
  // the table stops a purchase.
  setMoney(0, 500, 27);
  // Larger earnings leave enough digits in the header for the factor to show. They are set before
  // the load, which computes the income from them.
  Defines::lvlData.fEarningsPerOutlet[kPenguin] = {600, 3};
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(c.item));
  for (int i = 0; i < c.purchases; ++i) tapResearch(ItemButton(c.item));

  EXPECT_EQ(Defines::data.iBonusLevels[0][c.item], c.purchases);
  EXPECT_EQ(Defines::nbBonusBaseCost[c.item].GetNbAsString(), c.price);
  EXPECT_EQ(research().txtItemPrices[c.item]->text, c.price);
  EXPECT_EQ(research().txtItemLevels[c.item]->text,
            std::to_string(c.purchases) + " / " + std::to_string(Defines::iMaxBonus[c.item]));
  // The expected income passes through the same number type as the game's, so both are cut to the
  // same digits before the texts are compared.
  Numbers earnings(600, 3, 2);
  earnings.Mul(c.earningsFactor, true);
  EXPECT_EQ(text("Canvas/Header/Income"), earnings.GetNbAsString() + textOf(LString::PER_MIN));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ResearchItems,
    ::testing::Values(ItemCase{0, 1, "140", 1.1f}, ItemCase{0, 3, "274", 1.3f},
                      ItemCase{1, 2, "15.67K", 1.0f}, ItemCase{5, 4, "22.84K", 1.2f},
                      ItemCase{6, 20, "33.25M", 4.0f}, ItemCase{11, 10, "3.57M", 1.0f},
                      ItemCase{12, 3, "46.65K", 1.6f}, ItemCase{13, 12, "1.94M", 2.2f},
                      ItemCase{14, 5, "151.87K", 1.0f}),
    [](const ::testing::TestParamInfo<ItemCase>& info) {
      // The purchase count is part of the name because item 0 occurs twice and test names must
      // differ.
      return "Item" + std::to_string(info.param.item) + "Bought" +
             std::to_string(info.param.purchases) + "Times";
    });

struct AmountCase {
  const char* name;
  int item;
  int levelBefore;
  float money;
  int exponent;
  const char* amount;  // the amount button pressed
  int levelAfter;
  const char* caption;  // the buy button's caption before the purchase
};

// Item 0 costs 100 and 40 % more a level: the first ten levels cost 6.98K together, the first
// six 1.63K. The caption is in capitals, as every button's is.
TEST_F(ResearchTest, TheAmountButtonsBuySeveralLevelsAtOnce) {
  // With 2K, MAX stops at six levels: they cost 1.63K, and the seventh at 753 would bring the sum
  // to 2.38K. X10 buys all or nothing, so 6K buys no level at all, but near the maximum it shrinks
  // to the levels left, 50 - 47 = 3.
  const AmountCase cases[] = {
      {"ten levels", 0, 0, 10, 3, "Panel/X10", 10, "UPGRADE x10"},
      {"ten levels without the money for ten", 0, 0, 6, 3, "Panel/X10", 0, "UPGRADE x10"},
      {"the three left of ten", 0, 47, 500, 27, "Panel/X10", 50, "UPGRADE x3"},
      {"as many as the money covers", 0, 0, 2, 3, "Panel/Max", 6, "UPGRADE x6"},
      {"MAX without the money for one", 0, 0, 50, 0, "Panel/Max", 0, "UPGRADE"},
      {"one", 0, 0, 10, 3, "Panel/X1", 1, "UPGRADE"},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts afresh from its own level and money; the load then derives the price from
    // that level.
    Defines::data.iBonusLevels[0][c.item] = c.levelBefore;
    setMoney(0, c.money, c.exponent);
    loadFirstZoo();
    openResearch();
    tapResearch(c.amount);
    // Read before the purchase, since buying changes how many levels the next tap would buy.
    EXPECT_EQ(research().txtItemUpgradeCaptions[c.item]->text, c.caption);
    tapResearch(ItemButton(c.item));
    EXPECT_EQ(Defines::data.iBonusLevels[0][c.item], std::max(c.levelBefore, c.levelAfter));
    EXPECT_TRUE(Defines::_nbTotalCoins.val >= 0) << "never below nothing";
  }
}

struct EffectCase {
  const char* name;
  int item;
  int level;
  const char* amount;
  // The id of the text, looked up in the current language when compared.
  std::string_view caption;
  const char* effect;  // after the caption
};

TEST_F(ResearchTest, EachItemShowsItsEffectNowAndAfterThePurchase) {
  // The second figure depends on the chosen amount: the diet item gives 5 % a level, so ten levels
  // on top of two lead from 10 % to 60 %. At the maximum there is no next value, and the arrow is
  // left out.
  const EffectCase cases[] = {
      {"baby animals", 0, 0, "Panel/X1", LString::EARNINGS, "+0 % \u2192 +10 %"},
      {"tap gain", 1, 0, "Panel/X1", LString::TAP_EARNINGS, "1 % \u2192 3 %"},
      {"diet by ten", 5, 2, "Panel/X10", LString::EARNINGS, "+10 % \u2192 +60 %"},
      {"payout interval", 11, 0, "Panel/X1", LString::PAYOUT_EVERY, "0:20 \u2192 0:19"},
      {"cash register", 14, 1, "Panel/X1", LString::AWAY_LIMIT, "1:00 \u2192 1:30"},
      {"at the maximum", 14, 5, "Panel/X1", LString::AWAY_LIMIT, "3:00"},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Levels from earlier rows stay in the record; each row reads the line of its own item, so
    // they do not affect it.
    Defines::data.iBonusLevels[0][c.item] = c.level;
    setMoney(0, 500, 27);
    loadFirstZoo();
    openResearch();
    tapResearch(c.amount);
    EXPECT_EQ(research().txtItemEffects[c.item]->text, textOf(c.caption) + " " + c.effect);
  }
}

TEST_F(ResearchTest, AnEffectReadRightToLeftPointsItsArrowThatWay) {
  setMoney(0, 500, 27);
  loadFirstZoo();
  // The language changes before the window opens, so the texts are written with the new reading
  // direction.
  ASSERT_TRUE(LocalizationManager::i().SetLanguage("arb"));
  openResearch();
  tapResearch("Panel/X1");
  // The two values keep their order in the string; only the arrow is another character, because
  // the text is laid out from right to left when drawn.
  EXPECT_EQ(research().txtItemEffects[1]->text, textOf(LString::TAP_EARNINGS) + " 1 % \u2190 3 %");
}

TEST_F(ResearchTest, AnItemAtItsMaximumSellsNoMoreAndShowsItsMaxCaption) {
  // Money is plentiful, so the refusal can only come from the maximum.
  setMoney(0, 500, 27);
  Defines::data.iBonusLevels[0][14] = 5;
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(14));
  const std::string before = money();
  tapResearch(ItemButton(14));

  MainBuildingWindow& window = research();
  EXPECT_EQ(Defines::data.iBonusLevels[0][14], 5);
  EXPECT_EQ(money(), before);
  EXPECT_TRUE(window.txtItemMaxCaptions[14]->object().activeSelf());
  EXPECT_FALSE(window.txtItemCostCaptions[14]->object().activeSelf());
  EXPECT_FALSE(window.txtItemUpgradeCaptions[14]->object().activeSelf());
  // Index 1 is the inactive face; the picture and the enabled flag are set separately, so both are
  // checked.
  EXPECT_EQ(window.imgButtons[14]->sprite, window.sprButtonsActiveInactive[1]);
  EXPECT_FALSE(window.imgButtons[14]->object().get<engine::Button>()->enabled);
}

TEST_F(ResearchTest, TheFirstItemBoughtWithExactlyItsPriceRaisesEveryHabitat) {
  // Exactly the price of the first level: the comparison with the money has to include equality.
  setMoney(0, 100, 0);
  loadFirstZoo();
  openResearch();
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "33");

  tapResearch(ItemButton(0));

  // Nothing may be earned between the load and this line, or the total would not be zero.
  EXPECT_EQ(money(), "0");
  EXPECT_EQ(Defines::data.iBonusLevels[0][0], 1);
  EXPECT_EQ(research().txtItemPrices[0]->text, "140");
  EXPECT_EQ(research().txtItemLevels[0]->text, "1 / 50");
  EXPECT_FLOAT_EQ(Defines::fBonusMultipliers[Defines::BONUS_BABY], 1.1f);
  // The habitat's own figure and the zoo's total both have to be recomputed at once; 33 times 1.1
  // shows as 36.
  EXPECT_EQ(tile(kPenguin)._nbGainPerMinute.GetNbAsString(), "36");
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "36");
  // The saved record follows the purchase immediately and does not wait for a later save.
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0][0], 0);
}

// What the zoo shows after each purchase of an item, read by `effect`.
struct LevelEffectCase {
  const char* name;
  int item;
  // One entry for each purchase, so the length of the list also sets how many are made.
  std::vector<std::string> afterEachPurchase;  // "level L: effect"
  // Gets the log because a payout interval is also checked against what was logged; the other
  // readers ignore it.
  std::string (*effect)(const engine::Log& log);
};

void PrintTo(const LevelEffectCase& c, std::ostream* out) {
  *out << c.name;
}

// The payout interval, with the frequency it gives and the line logged for it.
std::string PayoutInterval(const engine::Log& log) {
  const int interval = Defines::data.iBusFrequency[0];
  std::string text = std::to_string(interval) + " s";
  // The payouts per minute have to match the interval, for example 60 / 20 = 3. A mismatch is
  // written into the text, so the failed comparison names its own cause.
  if (Defines::fBusFrequency != 60.0f / float(interval)) text += ", frequency off";
  if (log.contains("Defines.data.iBusFrequency[Defines.iActiveZoo]: " + std::to_string(interval)))
    text += ", logged";
  return text;
}
std::string Visitors(const engine::Log&) {
  // Counts the visitors of zoo 0, the zoo this suite loads; the other readers below look at the
  // same zoo.
  return std::to_string(Defines::data.iPeoplePerZoo[0]) + " visitors";
}
// The six food stands, 1 for an open one.
std::string Stands(const engine::Log&) {
  std::string open;
  for (int stand : Defines::data.iStandActive[0]) open += std::to_string(stand);
  return open;
}
std::string TapPercent(const engine::Log&) {
  return "tap " + std::to_string(Defines::data.iTapPercent[0]) + " %";
}

class ResearchLevelEffect : public WindowsTest,
                            public ::testing::WithParamInterface<LevelEffectCase> {};

TEST_P(ResearchLevelEffect, EachPurchaseChangesTheZoo) {
  const LevelEffectCase& c = GetParam();
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(c.item));
  // The level comes from the record and not from the loop, so a purchase past the maximum can show
  // the same level twice.
  for (size_t purchase = 0; purchase < c.afterEachPurchase.size(); ++purchase) {
    tapResearch(ItemButton(c.item));
    EXPECT_EQ(
        "level " + std::to_string(Defines::data.iBonusLevels[0][c.item]) + ": " + c.effect(h.log),
        c.afterEachPurchase[purchase])
        << "purchase " << purchase + 1;
  }
}

// Visitors rise by 25 up to 75 while the level still goes up. For the food stands, half of level +
// 1, rounded down, are open: level 7 gives 4, written 111100.
INSTANTIATE_TEST_SUITE_P(
    Items, ResearchLevelEffect,
    ::testing::Values(
        // The payout interval shortens down to ten seconds, and a purchase past the top changes
        // nothing.
        LevelEffectCase{"BusFrequency",
                        11,
                        {"level 1: 19 s, logged", "level 2: 18 s, logged", "level 3: 17 s, logged",
                         "level 4: 16 s, logged", "level 5: 15 s, logged", "level 6: 14 s, logged",
                         "level 7: 13 s, logged", "level 8: 12 s, logged", "level 9: 11 s, logged",
                         "level 10: 10 s, logged", "level 10: 10 s, logged"},
                        PayoutInterval},
        LevelEffectCase{"BusStopAddsVisitorsUpToSeventyFive",
                        12,
                        {"level 1: 50 visitors", "level 2: 75 visitors", "level 3: 75 visitors",
                         "level 4: 75 visitors"},
                        Visitors},
        LevelEffectCase{
            "FoodStandsOpenAtOddLevels",
            13,
            {"level 1: 100000", "level 2: 100000", "level 3: 110000", "level 4: 110000",
             "level 5: 111000", "level 6: 111000", "level 7: 111100", "level 8: 111100",
             "level 9: 111110", "level 10: 111110", "level 11: 111111", "level 12: 111111"},
            Stands},
        LevelEffectCase{"AdvertisingRaisesTheTapPercentByTwo",
                        1,
                        {"level 1: tap 3 %", "level 2: tap 5 %"},
                        TapPercent}),
    [](const auto& info) { return std::string(info.param.name); });

// Food research raises only the habitats of its diet: one of each diet in the first zoo, each
// earning 615 a minute (205 a payout) before research.
struct FoodCase {
  const char* name;
  int item;
  const char* payouts;  // over the carnivore, the herbivore and the omnivore
  const char* income;
};

// Payouts come every 20 s, three a minute. Herbivore food adds 5 %: 615 becomes 645.75, a third of
// that is 215.25, and the text says +215. The income is 615 + 615 + 645.75 = 1875.75, shown as
// 1.87K because the digits are cut off and not rounded.
class FoodResearch : public WindowsTest, public ::testing::WithParamInterface<FoodCase> {
 protected:
  static constexpr int kCarnivore = kPenguin;
  static constexpr int kHerbivore = kZebra;
  static constexpr int kOmnivore = 10;  // the flamingos

  // The payout text rising over the habitat of tile t.
  std::string payoutOver(int t) {
    // A floating text carries no habitat number, so it is matched by place: the same column within
    // one unit, and no further from the tile than the full rise plus one unit of slack.
    const engine::Vec3 where = tile(t).object().worldPosition();
    for (const engine::Label* label : game()._fsScript->_lblAllTexts) {
      const engine::Vec3 p = label->object().worldPosition();
      // Labels that are switched off still hold a position and an old text, so they are skipped.
      if (label->object().activeInHierarchy() && std::abs(p.x - where.x) < 1 &&
          std::abs(p.y - where.y) <= FloatingNumbers::RISE + 1)
        return label->text;
    }
    // A word and not an empty string, so a missing payout stands out in the joined comparison.
    return "none";
  }
};

TEST_P(FoodResearch, RaisesOnlyTheHabitatsOfItsDiet) {
  const FoodCase& c = GetParam();
  setMoney(0, 500, 27);
  for (int t : {kCarnivore, kHerbivore, kOmnivore}) {
    setLevel(0, t, 1);
    // Equal earnings in all three habitats, so any difference between the payouts comes from the
    // research. They are set before the load, which reads them.
    Defines::lvlData.fEarningsPerOutlet[t] = {615, 0};
  }
  loadZoo(0);
  openResearch();
  tapResearch(TabOf(c.item));
  tapResearch(ItemButton(c.item));
  research().CloseWindow();
  // Just past the first payout at 20 s, while its texts are still rising over the habitats.
  runFor(20.1f);

  EXPECT_EQ(payoutOver(kCarnivore) + " " + payoutOver(kHerbivore) + " " + payoutOver(kOmnivore),
            c.payouts);
  EXPECT_EQ(text("Canvas/Header/Income"), std::string(c.income) + textOf(LString::PER_MIN));
}

INSTANTIATE_TEST_SUITE_P(Diets, FoodResearch,
                         ::testing::Values(FoodCase{"Herbivore", 2, "+205 +215 +205", "1.87K"},
                                           FoodCase{"Carnivore", 3, "+219 +205 +205", "1.88K"},
                                           FoodCase{"Omnivore", 4, "+205 +205 +225", "1.9K"}),
                         [](const auto& info) { return std::string(info.param.name) + "Food"; });

TEST_F(ResearchTest, CashRegisterAndFrequencyLeaveTheEarningsAlone) {
  setMoney(0, 500, 27);
  loadFirstZoo(30);
  openResearch();
  // The texts are compared, so a change too small to show in the income would go unnoticed; level
  // 30 gives more to compare than level 1.
  const std::string earning = Defines::nbGainPerMinute.GetNbAsString();
  // Items 14 and 11 share tab 3, so one tap on the tab serves both.
  tapResearch(TabOf(14));
  for (int i = 0; i < 5; ++i) tapResearch(ItemButton(14));
  tapResearch(ItemButton(11));
  EXPECT_EQ(Defines::data.iBonusLevels[0][14], 5);
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), earning);
}

TEST_F(ResearchTest, TabMarksLightForAffordableItemsOnly) {
  setMoney(0, 2, 3);                      // enough for items 0 and 2 only
  Defines::data.iBonusLevels[0][0] = 50;  // item 0 at its maximum lights nothing
  loadFirstZoo();
  openResearch();

  MainBuildingWindow& window = research();
  // Tab 0 holds items 0 and 1: the first is at its maximum and the second costs more than 2K, so
  // the tab stays dark.
  EXPECT_FALSE(window.goExclamationMark[0]->activeSelf());
  // One item that can be paid for is enough to light a tab: item 2 can, while item 3 on the same
  // page cannot.
  EXPECT_TRUE(window.goExclamationMark[1]->activeSelf());
  EXPECT_FALSE(window.goExclamationMark[2]->activeSelf());
  EXPECT_FALSE(window.goExclamationMark[3]->activeSelf());
  EXPECT_EQ(window.imgButtons[2]->sprite, window.sprButtonsActiveInactive[0]);
  EXPECT_EQ(window.imgButtons[3]->sprite, window.sprButtonsActiveInactive[1]);
}

TEST_F(ResearchTest, ATabShowsItsPageAndSelectedFace) {
  loadFirstZoo();
  openResearch();
  tapResearch("Panel/Tab2");
  MainBuildingWindow& window = research();
  for (int i = 0; i < MainBuildingWindow::kTabCount; ++i) {
    EXPECT_EQ(window._goScreen[i]->activeSelf(), i == 2);
    // Face 0 is the selected one, and the other tabs have to fall back to face 1.
    EXPECT_EQ(window._HeaderTableImages[i]->sprite, window._sprButtons[i == 2 ? 0 : 1]);
  }
  EXPECT_EQ(window.txtTabNames[3]->text, upperTextOf(LString::INFRASTRUCTURE));
}

TEST_F(ResearchTest, EveryZooStartsItsResearchAtTheBasePrices) {
  // Five levels raise the price by 40 % each, to about 538.
  Defines::data.iBonusLevels[0][0] = 5;
  loadFirstZoo();
  EXPECT_NE(Defines::nbBonusBaseCost[0].GetNbAsString(), "100");
  // The prices are shared by all zoos and rebuilt at each load from that zoo's levels. If the load
  // went on from the old values, zoo 1 would begin at zoo 0's raised price.
  loadZoo(1);
  EXPECT_EQ(Defines::nbBonusBaseCost[0].GetNbAsString(), "100");
  openResearch();
  EXPECT_EQ(research().txtItemPrices[0]->text, "100");
}

TEST_F(ResearchTest, TheBackKeyClosesTheWindow) {
  loadFirstZoo();
  openResearch();
  e.input().pressBack();
  runFor(0.2f);
  EXPECT_FALSE(shown(kResearch));
  // The flag is kept apart from the visibility in the scene, so both have to follow the back key.
  EXPECT_FALSE(research().IsOpened());
}

// The new-habitat purchase of zoos 0..4: the zoo is completed, the next one opened, and the
// new-habitat window presents the animal the next zoo adds.
struct CompletionCase {
  // The zoo being completed; the animal, diet and icon below belong to the zoo after it.
  int zoo;
  float price;
  int exponent;
  std::string_view animal;
  std::string_view diet;
  // Index into the diet pictures: 0 for herbivores, 1 for carnivores, 2 for omnivores.
  int dietIcon;
};

class ZooCompletion : public WindowsTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ZooCompletion, CompletesTheZooAndOffersTheNextOne) {
  const CompletionCase c = GetParam();
  // 2 marks a completed zoo and 1 an open one, so this is the state of a player who has just
  // reached c.zoo.
  for (int z = 0; z <= c.zoo; ++z) Defines::data.iUnlockedZoo[z] = z < c.zoo ? 2 : 1;
  // Exactly the price, so the purchase has to leave nothing.
  setMoney(c.zoo, c.price, c.exponent);
  // The penguins stand in zoo 0 whichever zoo is loaded, which keeps the first tutorial away.
  setLevel(0, kPenguin, 1);
  loadZoo(c.zoo);
  openResearch();
  EXPECT_EQ(research().txtNewHabitatCaption->text, textOf(LString::NEW_HABITAT));

  tapResearch("Panel/NewHabitat");
  runFor(0.2f);

  EXPECT_EQ(Defines::data.iUnlockedZoo[c.zoo], 2);
  EXPECT_EQ(Defines::data.iUnlockedZoo[c.zoo + 1], 1);
  EXPECT_FLOAT_EQ(Defines::_nbTotalCoins.GetBaseVal(), 0);
  EXPECT_FALSE(shown(kResearch));
  ASSERT_TRUE(shown("Canvas/NewHabitat"));
  UnlockHabitat& window = newHabitat();
  EXPECT_EQ(window.txtAnimalName->text, textOf(c.animal));
  EXPECT_EQ(window.txtDiet->text, upperTextOf(c.diet));
  EXPECT_EQ(window.imgAnimalType->sprite, window.sprAnimalType[c.dietIcon]);
  // The animal pictures are indexed by the completed zoo, not by the one it opens.
  EXPECT_EQ(window.imgAnimal->sprite, window.sprAnimals[c.zoo]);

  tap("Canvas/NewHabitat/Panel/Next");

  EXPECT_EQ(Defines::iActiveZoo, c.zoo + 1);
  const auto layout = Defines::ZooLayout(c.zoo + 1);
  // The form with both ends compares the lengths too, so a layout that is only a prefix of the
  // other fails.
  EXPECT_TRUE(std::equal(Defines::iTileType.begin(), Defines::iTileType.end(), layout.begin(),
                         layout.end()));
  EXPECT_EQ(e.sceneName(), "Game");
  EXPECT_FALSE(shown("Canvas/NewHabitat"));
}

INSTANTIATE_TEST_SUITE_P(
    Zoos, ZooCompletion,
    ::testing::Values(CompletionCase{0, 10, 9, LString::LION, LString::CARNIVORES, 1},
                      CompletionCase{1, 50, 9, LString::ELEPHANT, LString::HERBIVORES, 0},
                      CompletionCase{2, 1, 12, LString::ICEBEAR, LString::OMNIVORES, 2},
                      CompletionCase{3, 150, 12, LString::GORILLA, LString::HERBIVORES, 0},
                      CompletionCase{4, 10, 15, LString::TIGER, LString::CARNIVORES, 1}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) {
      // The text id of the animal ends up in the test name, so it may hold only letters, digits
      // and underscores.
      return "Zoo" + std::to_string(info.param.zoo) + "Adds" + std::string(info.param.animal);
    });

TEST_F(ResearchTest, StayingKeepsTheCompletedZoo) {
  setMoney(0, 10, 9);
  loadFirstZoo();
  openResearch();
  tapResearch("Panel/NewHabitat");
  tap("Canvas/NewHabitat/Panel/Stay");
  EXPECT_FALSE(shown("Canvas/NewHabitat"));
  EXPECT_EQ(Defines::iActiveZoo, 0);
  // Staying turns down the move, not the purchase: the next zoo remains open for later.
  EXPECT_EQ(Defines::data.iUnlockedZoo[1], 1);
}

// The last zoo's purchase ends the season: no new-zoo window, the finale instead.
TEST_F(ResearchTest, TheLastZooIsCompletedIntoTheSeasonsFinale) {
  setMoney(5, 999, 18);
  // Five zoos are completed and the last is open, so there is no next zoo to offer.
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 1};
  loadZoo(5);
  openResearch();
  EXPECT_EQ(research().txtNewHabitatCaption->text, textOf(LString::CONGRATULATIONS));

  tapResearch("Panel/NewHabitat");
  EXPECT_FALSE(shown("Canvas/NewHabitat"));
  // The change of scene takes effect with the next frame; the check above looks at the zoo before
  // it goes.
  frames(1);

  EXPECT_EQ(Defines::data.iUnlockedZoo[5], 2);
  EXPECT_FLOAT_EQ(Defines::_nbTotalCoins.GetBaseVal(), 0);
  EXPECT_EQ(e.sceneName(), "Finale");
  EXPECT_TRUE(Season::Finished());
  EXPECT_EQ(Season::Number(), 1) << "the next season waits for the player";
}

TEST_F(ResearchTest, ACompletedZooCannotBeBoughtAgain) {
  setMoney(5, 999, 18);
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 1};
  loadZoo(5);
  // Twice the price of 999 times 10 to the 18th, so the money would cover a second purchase and
  // only the completed state can prevent it.
  Defines::_nbTotalCoins.SetValue(1.998f, 21, 2);
  openResearch();

  // Two taps handed out in the same frame.
  const engine::Vec3 p = at("Canvas/MainBuilding/Panel/NewHabitat").worldPosition();
  // Both taps are queued before any frame runs, so the second meets a zoo completed moments
  // earlier, with no redraw of the button in between.
  for (int i = 0; i < 2; ++i) {
    e.input().pointerDown({p.x, p.y});
    e.input().pointerUp({p.x, p.y});
  }
  frames(1);

  // One price has been taken and one is left.
  EXPECT_EQ(money(), "999Q");
}

TEST_F(ResearchTest, ACompletedZooShowsTheDoneTextAlsoAfterAReset) {
  Defines::data.iUnlockedZoo[0] = 2;
  Defines::data.iUnlockedZoo[1] = 1;
  // More than the 10 times 10 to the 9th that this zoo's completion costs, so the button is not
  // disabled for lack of money.
  setMoney(0, 500, 15);
  loadFirstZoo();
  // The first round shows the window after loading, the second after a reset of the level.
  for (int round = 0; round < 2; ++round) {
    openResearch();
    MainBuildingWindow& window = research();
    EXPECT_TRUE(window.goTextsButton[2]->activeSelf());
    EXPECT_FALSE(window.goTextsButton[1]->activeSelf());
    EXPECT_EQ(window._goUpgradeHabitat->get<engine::Image>()->sprite, window._sprButtonsSprite[1]);
    EXPECT_FALSE(window._goUpgradeHabitat->get<engine::Button>()->enabled);
    research().CloseWindow();
    runFor(0.2f);
    game().ResetLevel();
  }
  // The second reset comes after the last look at the window, so the record is checked once more.
  EXPECT_EQ(Defines::data.iUnlockedZoo[0], 2);
}

}  // namespace
