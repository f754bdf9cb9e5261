#include <algorithm>
#include <cstdio>
#include <string>

#include "text/lstring.h"
#include "windows_fixture.h"

namespace {

using ResearchTest = WindowsTest;

// The buy button of research item `item` on its tab's page.
std::string ItemButton(int item) {
  const int tab = item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3;
  char path[64];
  std::snprintf(path, sizeof path, "Panel/Page%d/Content/Item%02d/Buy", tab, item);
  return path;
}

std::string TabOf(int item) {
  return "Panel/Tab" + std::to_string(item <= 1 ? 0 : item <= 6 ? 1 : item <= 10 ? 2 : 3);
}

struct ItemCase {
  int item;
  int purchases;
  const char* price;  // after the purchases
  int slot;           // the multiplier slot the item feeds, or -1
  float slotValue;
};

class ResearchItems : public WindowsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ResearchItems, PurchasesRaiseLevelPriceAndSlot) {
  const ItemCase c = GetParam();
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(c.item));
  for (int i = 0; i < c.purchases; ++i) tapResearch(ItemButton(c.item));

  EXPECT_EQ(Defines::data.iBonusLevels[0][c.item], c.purchases);
  EXPECT_EQ(Defines::nbBonusBaseCost[c.item].GetNbAsString(), c.price);
  EXPECT_EQ(research().txtItemPrices[c.item]->text, c.price);
  EXPECT_EQ(research().txtItemLevels[c.item]->text,
            std::to_string(c.purchases) + " / " + std::to_string(Defines::iMaxBonus[c.item]));
  if (c.slot >= 0) {
    EXPECT_FLOAT_EQ(Defines::fBonusMultipliers[c.slot], c.slotValue);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ResearchItems,
    ::testing::Values(ItemCase{0, 1, "140", 0, 1.1f}, ItemCase{0, 3, "274", 0, 1.3f},
                      ItemCase{1, 2, "15.67K", -1, 0}, ItemCase{5, 4, "22.84K", 4, 1.2f},
                      ItemCase{6, 20, "33.25M", 5, 4.0f}, ItemCase{11, 10, "3.57M", 10, 1.0f},
                      ItemCase{12, 3, "46.65K", 11, 1.6f}, ItemCase{13, 12, "1.94M", 12, 2.2f},
                      ItemCase{14, 5, "151.87K", 13, 1.0f}),
    [](const ::testing::TestParamInfo<ItemCase>& info) {
      return "Item" + std::to_string(info.param.item) + "Bought" +
             std::to_string(info.param.purchases) + "Times";
    });

TEST_F(ResearchTest, AnItemAtItsMaximumSellsNoMoreAndShowsItsMaxCaption) {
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
  EXPECT_EQ(window.imgButtons[14]->sprite, window.sprButtonsActiveInactive[1]);
  EXPECT_FALSE(window.imgButtons[14]->object().get<engine::Button>()->enabled);
}

TEST_F(ResearchTest, TheFirstItemBoughtWithExactlyItsPriceRaisesEveryHabitat) {
  setMoney(0, 100, 0);
  loadFirstZoo();
  openResearch();
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "33");

  tapResearch(ItemButton(0));

  EXPECT_EQ(money(), "0");
  EXPECT_EQ(Defines::data.iBonusLevels[0][0], 1);
  EXPECT_EQ(research().txtItemPrices[0]->text, "140");
  EXPECT_EQ(research().txtItemLevels[0]->text, "1 / 50");
  EXPECT_FLOAT_EQ(Defines::fBonusMultipliers[Defines::BONUS_BABY], 1.1f);
  EXPECT_EQ(tile(kPenguin)._nbGainPerMinute.GetNbAsString(), "36");
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "36");
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0][0], 0);
}

TEST_F(ResearchTest, TheBusFrequencyShortensTheIntervalDownToTenSeconds) {
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(11));
  for (int interval = 19; interval >= 10; --interval) {
    tapResearch(ItemButton(11));
    EXPECT_EQ(Defines::data.iBusFrequency[0], interval);
    EXPECT_FLOAT_EQ(Defines::fBusFrequency, 60.0f / float(interval));
    EXPECT_TRUE(h.log.contains("Defines.data.iBusFrequency[Defines.iActiveZoo]: " +
                               std::to_string(interval)));
  }
  tapResearch(ItemButton(11));
  EXPECT_EQ(Defines::data.iBusFrequency[0], 10);
  EXPECT_EQ(Defines::data.iBonusLevels[0][11], 10);
}

TEST_F(ResearchTest, TheBusStopAddsVisitorsUpToSeventyFive) {
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(12));
  const int expected[] = {50, 75, 75, 75};
  for (int visitors : expected) {
    tapResearch(ItemButton(12));
    EXPECT_EQ(Defines::data.iPeoplePerZoo[0], visitors);
  }
}

TEST_F(ResearchTest, FoodStandsOpenAtOddLevels) {
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(TabOf(13));
  for (int level = 1; level <= 12; ++level) {
    tapResearch(ItemButton(13));
    for (int stand = 0; stand < 6; ++stand)
      EXPECT_EQ(Defines::data.iStandActive[0][stand], stand < (level + 1) / 2 ? 1 : 0)
          << "level " << level << " stand " << stand;
  }
}

TEST_F(ResearchTest, AdvertisingRaisesTheTapPercentByTwo) {
  setMoney(0, 500, 27);
  loadFirstZoo();
  openResearch();
  tapResearch(ItemButton(1));
  tapResearch(ItemButton(1));
  EXPECT_EQ(Defines::data.iTapPercent[0], 5);
}

TEST_F(ResearchTest, CashRegisterAndFrequencyLeaveTheEarningsAlone) {
  setMoney(0, 500, 27);
  loadFirstZoo(30);
  openResearch();
  const std::string earning = Defines::nbGainPerMinute.GetNbAsString();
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
  EXPECT_FALSE(window.goExclamationMark[0]->activeSelf());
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
    EXPECT_EQ(window._HeaderTableImages[i]->sprite, window._sprButtons[i == 2 ? 0 : 1]);
  }
  EXPECT_EQ(window.txtTabNames[3]->text, "BUS STOP");
}

TEST_F(ResearchTest, EveryZooStartsItsResearchAtTheBasePrices) {
  Defines::data.iBonusLevels[0][0] = 5;
  loadFirstZoo();
  EXPECT_NE(Defines::nbBonusBaseCost[0].GetNbAsString(), "100");
  loadZoo(1);
  EXPECT_EQ(Defines::nbBonusBaseCost[0].GetNbAsString(), "100");
  openResearch();
  EXPECT_EQ(research().txtItemPrices[0]->text, "100");
}

TEST_F(ResearchTest, ATapOutsideEarnsTheTapGainAndKeepsTheWindowOpen) {
  loadFirstZoo();
  openResearch();
  tapAt({540, 20});
  EXPECT_EQ(money(), "501");
  EXPECT_TRUE(shown(kResearch));
}

TEST_F(ResearchTest, TheBackKeyClosesTheWindow) {
  loadFirstZoo();
  openResearch();
  e.input().pressBack();
  runFor(0.2f);
  EXPECT_FALSE(shown(kResearch));
  EXPECT_FALSE(research().IsOpened());
}

// The new-habitat purchase of zoos 0..4: the zoo is completed, the next one opened, and the
// new-habitat window presents the animal the next zoo adds.
struct CompletionCase {
  int zoo;
  float price;
  int exponent;
  std::string_view animal;
  std::string_view diet;
  int dietIcon;
};

class ZooCompletion : public WindowsTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ZooCompletion, CompletesTheZooAndOffersTheNextOne) {
  const CompletionCase c = GetParam();
  for (int z = 0; z <= c.zoo; ++z) Defines::data.iUnlockedZoo[z] = z < c.zoo ? 2 : 1;
  setMoney(c.zoo, c.price, c.exponent);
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
  EXPECT_EQ(window.imgAnimal->sprite, window.sprAnimals[c.zoo]);

  tap("Canvas/NewHabitat/Panel/Next");

  EXPECT_EQ(Defines::iActiveZoo, c.zoo + 1);
  const auto layout = Defines::ZooLayout(c.zoo + 1);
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
  EXPECT_EQ(Defines::data.iUnlockedZoo[1], 1);
}

TEST_F(ResearchTest, TheLastZooIsCompletedWithoutAnotherWindow) {
  setMoney(5, 999, 18);
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 1};
  loadZoo(5);
  openResearch();
  EXPECT_EQ(research().txtNewHabitatCaption->text, textOf(LString::CONGRATULATIONS));

  tapResearch("Panel/NewHabitat");
  frames(1);

  MainBuildingWindow& window = research();
  EXPECT_EQ(Defines::data.iUnlockedZoo[5], 2);
  EXPECT_FLOAT_EQ(Defines::_nbTotalCoins.GetBaseVal(), 0);
  EXPECT_TRUE(shown(kResearch));
  EXPECT_FALSE(shown("Canvas/NewHabitat"));
  EXPECT_TRUE(window.goTextsButton[2]->activeSelf());
  EXPECT_FALSE(window.goTextsButton[0]->activeSelf());
  EXPECT_TRUE(window.bGrayButton);
}

TEST_F(ResearchTest, ACompletedZooCannotBeBoughtAgain) {
  setMoney(5, 999, 18);
  Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 1};
  loadZoo(5);
  Defines::_nbTotalCoins.SetValue(1.998f, 21, 2);
  openResearch();

  // Two taps handed out in the same frame.
  const engine::Vec3 p = at("Canvas/MainBuilding/Panel/NewHabitat").worldPosition();
  for (int i = 0; i < 2; ++i) {
    e.input().pointerDown({p.x, p.y});
    e.input().pointerUp({p.x, p.y});
  }
  frames(1);

  EXPECT_EQ(money(), "999Q");
}

TEST_F(ResearchTest, ACompletedZooShowsTheDoneTextAlsoAfterAReset) {
  Defines::data.iUnlockedZoo[0] = 2;
  Defines::data.iUnlockedZoo[1] = 1;
  setMoney(0, 500, 15);
  loadFirstZoo();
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
  EXPECT_EQ(Defines::data.iUnlockedZoo[0], 2);
}

}  // namespace
