/*
 * Drives the window in which habitats are built and upgraded, by its buttons or by direct calls,
 * and compares its labels with the levels and money behind them. Opening a habitat picks the
 * restore panel for level 0 and the upgrade panel otherwise; a choice of one level, ten or MAX
 * then settles the number of levels, the cost and the previewed gain that Buy goes by. Purchases
 * change the static levels and coins in Defines. One that reaches a new picture stage replaces the
 * window with the celebration, so a test that goes on with the window taps Continue first.
 */
#include <cmath>
#include <string>

#include "core/defines_state.h"
#include "text/lstring.h"
#include "windows_fixture.h"
#include "zoo/number_copy.h"

namespace {

using UpgradeWindowTest = WindowsTest;

// Paths for tapUpgrade, which start below the window; shown and text are given the full path from
// Canvas.
constexpr const char* kBuy = "Panel/Upgrade/Buy";
constexpr const char* kMax = "Panel/Upgrade/Max";
constexpr const char* kTen = "Panel/Upgrade/X10";

TEST_F(UpgradeWindowTest, UnbuiltHabitatOpensInRestoreModeAndBuyingBuildsIt) {
  setMoney(0, 5, 3);
  loadFirstZoo();
  openHabitat(kZebra);

  UpgradeZooTile& window = upgrade();
  EXPECT_TRUE(shown(kUpgrade));
  // 825 is the height in restore mode; the window of a built habitat is 956 high.
  EXPECT_FLOAT_EQ(window._rtWindowBack->size.y, 825);
  EXPECT_TRUE(shown("Canvas/UpgradeWindow/Panel/Restore"));
  EXPECT_FALSE(shown("Canvas/UpgradeWindow/Panel/Upgrade"));
  EXPECT_EQ(UpgradeZooTile::_iActiveMultiplier, 0);
  // The level-1 earning of the zebra, shown before it is built.
  EXPECT_EQ(window.txtHabitatEarning->text, "120" + textOf(LString::PER_MIN));
  EXPECT_EQ(window.txtPrice->text, "2K");

  tapUpgrade("Panel/Restore/Buy");
  runFor(0.2f);

  // iZooData2 holds the level, while iZooData goes from 0 to 1 when the habitat is built. The
  // price of 2K leaves 3K of the 5K, and level 1 is a new stage, so the celebration takes the
  // window's place.
  EXPECT_EQ(Defines::data.iZooData2[0][kZebra], 1);
  EXPECT_EQ(Defines::data.iZooData[0][kZebra], 1);
  EXPECT_EQ(money(), "3K");
  EXPECT_FALSE(shown(kUpgrade));
  EXPECT_TRUE(shown("Canvas/Celebration"));
}

TEST_F(UpgradeWindowTest, BuyingOneLevelTakesItsPriceAndAdvancesThePrice) {
  loadFirstZoo();
  openHabitat(kPenguin);
  UpgradeZooTile& window = upgrade();
  EXPECT_FLOAT_EQ(window._rtWindowBack->size.y, 956);
  EXPECT_EQ(window.txtAmountCost->text, "100");

  tapUpgrade(kBuy);

  // The price of 100 leaves 400 of 500, and the next level costs 10 % more, 110. Level 2 brings no
  // new stage, so the window stays open and has to refresh its own labels.
  EXPECT_EQ(money(), "400");
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 2);
  EXPECT_EQ(window.txtAmountCost->text, "110");
  EXPECT_EQ(window.txtLevel->text, textOf(LString::LEVEL) + ": 2");
  EXPECT_EQ(window.txtZooEarning->text,
            Defines::nbGainPerMinute.GetNbAsString() + textOf(LString::PER_MIN));
  // The balance kept in the data must follow the purchase too, not just the label.
  EXPECT_EQ(Defines::data.fMoneyPerZoo[0][0], 400);
}

struct PurchaseCase {
  int fromLevel;
  const char* amount;  // the amount button pressed before buying, or null for x1
  int toLevel;
  bool closes;
};

class UpgradeWindowPurchase : public WindowsTest,
                              public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(UpgradeWindowPurchase, ANewPictureStageClosesTheWindowElseTheChoiceReturnsToOne) {
  const PurchaseCase c = GetParam();
  setMoney(0, 500, 15);
  loadFirstZoo(c.fromLevel);
  openHabitat(kPenguin);
  if (c.amount) tapUpgrade(c.amount);

  tapUpgrade(kBuy);
  // A closing window has finished its fade by now, so one that is still shown is really staying
  // open.
  runFor(0.2f);

  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], c.toLevel);
  EXPECT_EQ(shown(kUpgrade), !c.closes);
  EXPECT_EQ(shown("Canvas/Celebration"), c.closes);
  // The choice is static and outlives the purchase, so ten or MAX would carry over to the next one
  // if it were not set back to 0, which is x1.
  EXPECT_EQ(UpgradeZooTile::_iActiveMultiplier, 0);
}

// The stages entered here begin at 10, 25, 100 and 250. Ten levels from 12 end at 22, short of 25,
// while ten from 20 end at 30 and pass it. From 245, MAX stops at the top level, 250, however much
// money is left.
INSTANTIATE_TEST_SUITE_P(
    Tiers, UpgradeWindowPurchase,
    ::testing::Values(PurchaseCase{9, nullptr, 10, true}, PurchaseCase{11, nullptr, 12, false},
                      PurchaseCase{24, nullptr, 25, true}, PurchaseCase{99, nullptr, 100, true},
                      PurchaseCase{249, nullptr, 250, true}, PurchaseCase{12, kTen, 22, false},
                      PurchaseCase{20, kTen, 30, true}, PurchaseCase{245, kMax, 250, true}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) {
      const PurchaseCase& c = info.param;
      return "From" + std::to_string(c.fromLevel) + "To" + std::to_string(c.toLevel);
    });

TEST_F(UpgradeWindowTest, AtTheTopLevelTheLabelsReadMaxAndNothingIsSold) {
  setMoney(0, 500, 15);
  // A second built habitat gives the window the Next arrow that the end of this test taps.
  setLevel(0, kZebra, 10);
  loadFirstZoo(245);
  openHabitat(kPenguin);
  tapUpgrade(kMax);
  // From 245 just five levels remain up to 250, so the level limit and not the money decides here.
  EXPECT_EQ(tile(kPenguin).iUpgradeLevels, 5);
  tapUpgrade(kBuy);
  // Reaching 250 opened the celebration, which is closed before the window is opened again.
  tap("Canvas/Celebration/Continue");
  openHabitat(kPenguin);
  const std::string before = money();

  tapUpgrade(kBuy);

  UpgradeZooTile& window = upgrade();
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 250);
  EXPECT_EQ(money(), before);
  EXPECT_EQ(window.txtPrice->text, "MAX");
  EXPECT_EQ(window.txtAmountCost->text, "MAX");
  EXPECT_FALSE(window.goAmountCoin->activeSelf());
  // sprButtons[1] is the face of a button that cannot buy, sprButtons[0] that of one that can.
  EXPECT_EQ(window.btnsBuy[0]->object().get<engine::Image>()->sprite, window.sprButtons[1]);

  // A habitat below the top shows its price with the coin again.
  tapUpgrade("Panel/Next");
  EXPECT_NE(window.txtAmountCost->text, "MAX");
  EXPECT_TRUE(window.goAmountCoin->activeSelf());
}

class UpgradeWindowNearTop : public WindowsTest, public ::testing::WithParamInterface<int> {};

// Ten levels from 241 would end at 251, past the top. Unlike MAX, the choice of ten is not cut
// down to the levels that remain: the tile stays at one level, with the price of one, and Buy
// sells just that.
TEST_P(UpgradeWindowNearTop, TenLevelsPastTheTopKeepTheSingleLevelChoice) {
  const int level = GetParam();
  setMoney(0, 500, 15);
  loadFirstZoo(level);
  openHabitat(kPenguin);

  tapUpgrade(kTen);
  EXPECT_EQ(tile(kPenguin).iUpgradeLevels, 1);
  EXPECT_EQ(upgrade().txtAmountCost->text, upgrade().txtPrice->text);
  tapUpgrade(kBuy);

  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], level + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeWindowNearTop, ::testing::Values(241, 245, 248),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

struct PreviewCase {
  const char* name;
  int level;  // 0: unbuilt
  float money;
  // The amount button to press, or null to stay at one level.
  const char* choice;
  const char* maxCaption;
  // Empty when the choice covers no level.
  const char* gain;  // per minute, without the unit
};

// The penguins earn 33 a minute a level; level 10 adds a quarter of ten levels' earnings.
// Prices start at 100 (the records hold no price of their own) and grow 10 % a level.
TEST_F(UpgradeWindowTest, EveryChoiceShowsWhatItAddsAndMaxHowManyLevelsItBuys) {
  // 500 covers 100 + 110 + 121 + 133.1 = 464.1 but not a fifth level at 146.41, hence MAX (4).
  // 5000 covers 18 levels for about 4560, while 19 would take about 5116. Ten levels from 5 to 15
  // add 330, and passing level 10 adds a quarter of 330, which makes 412.5, shown as 412.
  const PreviewCase cases[] = {
      {"one level", 5, 500, nullptr, "MAX (4)", "+33"},
      {"ten levels past the first stage", 5, 5000, kTen, "MAX (18)", "+412"},
      {"as many as the money covers", 1, 500, kMax, "MAX (4)", "+132"},
      {"no level covered", 1, 50, kMax, "MAX (0)", ""},
  };
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    setMoney(0, c.money, 0);
    loadFirstZoo(c.level);
    openHabitat(kPenguin);
    if (c.choice) tapUpgrade(c.choice);
    // The caption counts what the money covers whichever choice is active, so the cases without
    // MAX check it too.
    EXPECT_EQ(text("Canvas/UpgradeWindow/Panel/Upgrade/Max/Caption"), c.maxCaption);
    const std::string gain = text("Canvas/UpgradeWindow/Panel/Upgrade/BuyGain");
    // With no level to add the label is wholly empty, without the unit.
    EXPECT_EQ(gain, *c.gain ? c.gain + textOf(LString::PER_MIN) : "");
  }
}

// With research and a wheel bonus raising the earnings, a zoo whose only habitat is the penguins'
// shows the header's income in the habitat's window, and a level adds what its preview says.
TEST_F(UpgradeWindowTest, TheHabitatShowsWhatItEarnsWithResearchAndTheWheel) {
  setMoney(0, 500, 0);
  Defines::data.iBonusLevels[0][0] = 20;
  loadFirstZoo(5);
  Defines::fWheelBonusMultiplicator = 1.5f;
  // The wheel bonus was changed after loading, so the earnings have to be computed again, and the
  // header gets a frame to show them.
  game().UpdateZooEarning();
  frames(1);
  openHabitat(kPenguin);
  EXPECT_EQ(upgrade().txtHabitatEarning->text, text("Canvas/Header/Income"));
  const std::string preview = text("Canvas/UpgradeWindow/Panel/Upgrade/BuyGain");
  Numbers before;
  // A copy is needed because the purchase changes nbGainPerMinute itself; the difference between
  // the two copies is what the level really added.
  CopyNumber(Defines::nbGainPerMinute, before, 2);
  tapUpgrade(kBuy);
  Numbers added;
  CopyNumber(Defines::nbGainPerMinute, added, 2);
  added.Sub(before);
  EXPECT_EQ(preview, "+" + added.GetNbAsString() + textOf(LString::PER_MIN));
  EXPECT_EQ(upgrade().txtHabitatEarning->text,
            Defines::nbGainPerMinute.GetNbAsString() + textOf(LString::PER_MIN));
}

TEST_F(UpgradeWindowTest, BuildingShowsTheFirstLevelsEarnings) {
  setMoney(0, 5, 3);
  loadFirstZoo();
  openHabitat(kZebra);
  // An unbuilt habitat earns nothing yet, so the gain equals the whole earning of level 1.
  EXPECT_EQ(text("Canvas/UpgradeWindow/Panel/Restore/BuyGain"), "+120" + textOf(LString::PER_MIN));
}

TEST_F(UpgradeWindowTest, MaxFollowsTheMoneyWhileItIsShown) {
  setMoney(0, 50, 0);
  loadFirstZoo();
  openHabitat(kPenguin);
  tapUpgrade(kMax);
  UpgradeZooTile& window = upgrade();
  EXPECT_EQ(window.btnsBuy[0]->object().get<engine::Image>()->sprite, window.sprButtons[1]);
  // A tap on the zoo brings money; the window follows it at once.
  Defines::_nbTotalCoins.SetValue(250, 0, 2);
  upgrade().ClickOutsideWindow();
  // 250 covers 100 + 110 = 210 but not a third level at 121, so MAX stands for two levels and Buy
  // goes from level 1 to 3.
  EXPECT_EQ(text("Canvas/UpgradeWindow/Panel/Upgrade/Max/Caption"), "MAX (2)");
  EXPECT_EQ(window.txtAmountCost->text, "210");
  EXPECT_EQ(window.btnsBuy[0]->object().get<engine::Image>()->sprite, window.sprButtons[0]);
  tapUpgrade(kBuy);
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 3);
}

TEST_F(UpgradeWindowTest, MaxWithoutMoneyForALevelSellsNothingEvenOnceTheMoneyArrives) {
  setMoney(0, 50, 0);
  loadFirstZoo();
  openHabitat(kPenguin);

  tapUpgrade(kMax);
  UpgradeZooTile& window = upgrade();
  // MAX comes to zero levels, yet the cost label keeps the price of one level; the button's face
  // shows that it cannot be bought.
  EXPECT_EQ(tile(kPenguin).iUpgradeLevels, 0);
  EXPECT_EQ(window.txtAmountCost->text, "100");
  EXPECT_EQ(window.btnsBuy[0]->object().get<engine::Image>()->sprite, window.sprButtons[1]);
  tapUpgrade(kBuy);
  EXPECT_EQ(money(), "50");

  // Money that now covers the cost still shown does not buy the empty choice.
  Defines::_nbTotalCoins.SetValue(150, 0, 2);
  // The coins were set without telling the window, so the choice still stands at zero levels. Buy
  // has to go by that count: 150 against the shown cost of 100 would let a purchase through.
  tapUpgrade(kBuy);
  EXPECT_EQ(money(), "150");
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 1);
}

TEST_F(UpgradeWindowTest, MaxOnAnUnbuiltHabitatWithoutMoneyDoesNotBuildIt) {
  setMoney(0, 50, 0);
  loadFirstZoo();
  openHabitat(kZebra);
  // The upgrade panel with its MAX button is hidden for an unbuilt habitat, so the choice is made
  // by a direct call. It comes to zero levels at 50 coins and must stay so when 5K, enough for the
  // price of 2K, arrives.
  upgrade().ChangeMultiplier(2);
  Defines::_nbTotalCoins.SetValue(5, 3, 2);

  tapUpgrade("Panel/Restore/Buy");

  EXPECT_EQ(Defines::data.iZooData[0][kZebra], 0);
  EXPECT_EQ(money(), "5K");
}

TEST_F(UpgradeWindowTest, TestUpgradeRaisesTheLevelFreeOfCharge) {
  loadFirstZoo(3);
  openHabitat(kPenguin);
  // Raises the level without going through the price, so the 500 coins stay whole.
  upgrade().TestUpgrade();
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 4);
  EXPECT_EQ(money(), "500");
}

struct BarCase {
  int level;
  const char* low;
  const char* high;
  // The width of the fill; a full bar is 700 wide.
  float fill;
};

class UpgradeWindowBar : public WindowsTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(UpgradeWindowBar, TheBarFillsBetweenTheTierMarks) {
  const BarCase c = GetParam();
  loadFirstZoo();
  // The level is set before the habitat is opened, so that the window opens with it.
  setLevel(0, kZebra, c.level);
  openHabitat(kZebra);

  UpgradeZooTile& window = upgrade();
  EXPECT_EQ(window.txtTierMarks[0]->text, c.low);
  EXPECT_EQ(window.txtTierMarks[1]->text, c.high);
  EXPECT_FLOAT_EQ(window.rtFill->size.x, c.fill);
  // The fill grows from the bar's left edge.
  EXPECT_FLOAT_EQ(window.rtFill->worldPosition().x - c.fill / 2,
                  window.rtBar->worldPosition().x - window.rtBar->size.x / 2);
}

// The fill is the level's share of the way between the two marks: 175 is 75 of the 150 levels from
// 100 to 250, half of 700, or 350. A level on a mark starts the next tier with an empty bar,
// except 250, which has no tier above it and fills the last one.
INSTANTIATE_TEST_SUITE_P(Levels, UpgradeWindowBar,
                         ::testing::Values(BarCase{0, "0", "10", 0}, BarCase{5, "0", "10", 350},
                                           BarCase{10, "10", "25", 0},
                                           BarCase{100, "100", "250", 0},
                                           BarCase{175, "100", "250", 350},
                                           BarCase{250, "100", "250", 700}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The penguins are the only habitat built here, so there is no other to step to.
TEST_F(UpgradeWindowTest, OneBuiltHabitatShowsNoArrows) {
  loadFirstZoo();
  openHabitat(kPenguin);
  EXPECT_FALSE(shown("Canvas/UpgradeWindow/Panel/Next"));
  EXPECT_FALSE(shown("Canvas/UpgradeWindow/Panel/Previous"));
}

TEST_F(UpgradeWindowTest, ArrowsStepToTheNextBuiltHabitatAndWrapAround) {
  // Zoo 1 has habitats on tiles 1 and 12 among others.
  setLevel(1, 1, 3);
  setLevel(1, 12, 3);
  loadZoo(1);
  openHabitat(12);

  // 12 is the last built tile, so Next wraps round to 1. With two habitats either arrow leads to
  // the other one.
  tapUpgrade("Panel/Next");
  EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, 1);
  tapUpgrade("Panel/Previous");
  EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, 12);
  tapUpgrade("Panel/Previous");
  EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, 1);
  EXPECT_TRUE(shown(kUpgrade));
}

TEST_F(UpgradeWindowTest, ArrowsSkipUnbuiltTiles) {
  setLevel(1, 1, 3);
  setLevel(1, 5, 3);
  setLevel(1, 12, 3);
  loadZoo(1);
  openHabitat(1);
  tapUpgrade("Panel/Next");
  EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, 5);
  tapUpgrade("Panel/Next");
  EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, 12);
}

// With three habitats the two arrows go opposite ways round, each wrapping past its end.
TEST_F(UpgradeWindowTest, EachArrowCirclesTheBuiltHabitatsInItsOwnDirection) {
  for (const int tile : {1, 5, 12}) setLevel(1, tile, 3);
  loadZoo(1);
  // Four taps from tile 5 go once round the three habitats and one step further, so both the wrap
  // and the return to the start are checked.
  const struct {
    const char* arrow;
    int visits[4];
  } cases[] = {{"Panel/Next", {12, 1, 5, 12}}, {"Panel/Previous", {1, 12, 5, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arrow);
    // Both arrows start from tile 5, whichever tile the previous round ended on.
    openHabitat(5);
    for (const int expected : c.visits) {
      tapUpgrade(c.arrow);
      EXPECT_EQ(upgrade()._ztSelf->_iTileIndex, expected);
    }
  }
}

TEST_F(UpgradeWindowTest, CloseAndBackKeyHideTheWindowOnceTheShadowHasFaded) {
  loadFirstZoo();
  openHabitat(kPenguin);
  tapUpgrade("Panel/Close");
  // The window remains shown while its shadow fades and is hidden only by the end of the next 0.2
  // s.
  EXPECT_TRUE(shown(kUpgrade));
  runFor(0.2f);
  EXPECT_FALSE(shown(kUpgrade));

  // The same back-key press also opens the pause window.
  openHabitat(kPenguin);
  e.input().pressBack();
  frames(1);
  EXPECT_TRUE(shown("Canvas/Pause/Menu"));
  runFor(0.2f);
  EXPECT_FALSE(shown(kUpgrade));
}

TEST_F(UpgradeWindowTest, ReopeningWhileTheCloseFadeRunsKeepsTheWindowOpen) {
  loadFirstZoo();
  openHabitat(kPenguin);
  upgrade().CloseWindow();
  // Two frames leave the close fade under way when the tile is tapped. The wait of 0.3 s then
  // outlasts that fade, so a hide left over from the close would show up as a closed window.
  frames(2);
  tile(kPenguin).ClickOnTile();
  runFor(0.3f);
  EXPECT_TRUE(shown(kUpgrade));
}

TEST_F(UpgradeWindowTest, TheNameIsTheAnimalsNameUpperCased) {
  loadFirstZoo();
  openHabitat(kPenguin);
  EXPECT_EQ(upgrade().txtName->text, upperTextOf(LString::PENGUIN));
  // The window is still open for the penguins here, so the name has to change with the habitat and
  // not just on a first opening.
  openHabitat(kZebra);
  EXPECT_EQ(upgrade().txtName->text, upperTextOf(LString::ZEBRA));
}

}  // namespace

namespace {

// A habitat raised to its level by purchases, so its price is the real one for that level.
class UpgradeWindowTop : public WindowsTest {
 protected:
  // Turns base and exponent into one double for arithmetic. The game's own numbers are rounded, so
  // the tests compare the results with a tolerance relative to the amount.
  static double Value(const Numbers& n) {
    return double(n.GetBaseVal()) * std::pow(10.0, n.GetExpVal());
  }
  static double Money() { return Value(Defines::_nbTotalCoins); }
  // True only when each buy button has the available face; a single other face makes it false.
  bool buyFacesAvailable() {
    for (engine::Button* button : upgrade().btnsBuy)
      if (button->object().get<engine::Image>()->sprite != upgrade().sprButtons[0]) return false;
    return true;
  }
};

TEST_F(UpgradeWindowTop, TheLastLevelCostsItsRealPriceAndNothingIsSoldAfterIt) {
  loadFirstZoo();
  buyLevels(kPenguin, 249);
  const double price = Value(tile(kPenguin)._nbUpgradePrice);
  // At 10 % a level, 100 grows to about 1.8e12 by level 249, so the amount is given as a small
  // base with exponent 12. Twice the price leaves enough for a second purchase, so a refusal at
  // the top comes from the level and not from lack of money.
  Defines::_nbTotalCoins.SetValue(2 * float(price / 1e12), 12, 2);
  const double before = Money();
  openHabitat(kPenguin);
  EXPECT_EQ(upgrade().txtAmountCost->text, upgrade().txtPrice->text);

  tapUpgrade(kBuy);

  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 250);
  EXPECT_NEAR(before - Money(), price, 1e-4 * price);

  // The top level sells nothing more, though the money would cover the last price again.
  tap("Canvas/Celebration/Continue");
  openHabitat(kPenguin);
  const std::string atTheTop = money();
  tapUpgrade(kBuy);
  EXPECT_EQ(money(), atTheTop);
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 250);
}

TEST_F(UpgradeWindowTop, TenLevelsFromTwoHundredFortyReachTheTopAndCostTheirSum) {
  loadFirstZoo();
  buyLevels(kPenguin, 240);
  double sum = 0;
  // Adds up ten prices, each 10 % above the one before, about 15.9 times the first. The counter is
  // a double merely because it shares the declaration with the price.
  for (double price = Value(tile(kPenguin)._nbUpgradePrice), i = 0; i < 10; ++i, price *= 1.1)
    sum += price;
  Defines::_nbTotalCoins.SetValue(2 * float(sum / 1e12), 12, 2);
  const double before = Money();
  openHabitat(kPenguin);

  tapUpgrade(kTen);
  // 240 is the highest level from which ten still fit, ending exactly at 250.
  EXPECT_EQ(tile(kPenguin).iUpgradeLevels, 10);
  tapUpgrade(kBuy);

  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 250);
  // The tolerance is wider than for a single level, as rounding adds up over ten prices.
  EXPECT_NEAR(before - Money(), sum, 1e-3 * sum);
}

TEST_F(UpgradeWindowTop, AtTheTopTheBuyFacesStayUnavailableAfterPayoutsAndTaps) {
  // Money far beyond any price here, so that a refresh that looked at the balance alone would turn
  // the buttons available.
  setMoney(0, 500, 27);
  loadFirstZoo(250);
  openHabitat(kPenguin);
  ASSERT_FALSE(buyFacesAvailable());

  runFor(21);  // a payout
  EXPECT_FALSE(buyFacesAvailable()) << "after a payout";
  tapAt({540, 40});  // a tap outside the window pays the tap gain
  EXPECT_FALSE(buyFacesAvailable()) << "after a tap";
  EXPECT_FALSE(tile(kPenguin)._goUpdateIcons->activeSelf());
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguin], 250);
}

}  // namespace
