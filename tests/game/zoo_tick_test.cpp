/*
 * Drives the loaded zoo frame by frame and checks what its controller does: timed credits, taps,
 * the bobbing icons and the reset. Most tests start from one built penguin habitat earning 33 per
 * minute, with 500 in money, and change the global state directly between frames. The second
 * argument of frames is the length of one frame in seconds, which lets a test land exactly on a
 * period or skip over several.
 */
#include <algorithm>
#include <string>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "fx/floating_numbers.h"
#include "game_fixture.h"
#include "menus/tutorial.h"
#include "windows/main_building_window.h"
#include "windows/upgrade_zoo_tile.h"
#include "zoo/entrace.h"

namespace {

constexpr int kPenguinTile = Defines::PENGUIN_TILE;
constexpr int kZebraTile = 9;
constexpr int kParkTile = 2;
const std::string kBoard = "Canvas/Zoo/Board/";

std::string money() {
  return Defines::_nbTotalCoins.GetNbAsString();
}

// Uses the bare fixture: no tutorial flag and no built habitat, so the tutorial starts and the
// settings button stays hidden.
TEST_F(GameTest, NewGameShowsStartMoneyNoIncomeAndStartsTheTutorial) {
  loadZoo(0);
  frames(1);
  EXPECT_EQ(at("Canvas/Header/Money").get<engine::Label>()->text, "500");
  EXPECT_EQ(at("Canvas/Header/Income").get<engine::Label>()->text, "0/min");
  ASSERT_NE(game().tScript, nullptr);
  EXPECT_TRUE(game().tScript->IsActive());
  EXPECT_FALSE(shown("Canvas/Header/Settings"));
  for (int i = 0; i < Game::TILES_COUNT; ++i) EXPECT_FALSE(tile(i).IsEnclosureActive()) << i;
}

// A zoo whose penguin habitat was bought once and never upgraded since: it earns its base
// income, 33 per minute, paid as 11 every 20 seconds. The tutorial is done, so its steps keep
// out of the way of the taps.
class BuiltPenguin : public GameTest {
 protected:
  void SetUp() override {
    // The flag and the habitat are set before the load, so that the zoo starts with both.
    h.prefs.setInt(PrefKeys::TUTORIAL, 1);
    Defines::data.iZooData[0][kPenguinTile] = 1;
    Defines::data.iZooData2[0][kPenguinTile] = 1;
    loadZoo(0);
  }
  FloatingNumbers& floating() { return *game()._fsScript; }
};

TEST_F(BuiltPenguin, EveryPeriodCreditsOneShareOfTheIncome) {
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "33");
  frames(1, 20);  // exactly one period: the credit needs strictly more
  EXPECT_EQ(money(), "500");
  // The timer now stands at 20.5 s, over the period, and one share of 33 / 3 = 11 is paid.
  frames(1, 0.5f);
  EXPECT_EQ(money(), "511");
  EXPECT_EQ(at("Canvas/Header/Money").get<engine::Label>()->text, "511");
  EXPECT_TRUE(floating()._goAllTexts[0]->activeSelf());
  EXPECT_EQ(floating()._lblAllTexts[0]->text, "+11");
  const engine::Vec3 where = tile(kPenguinTile).object().worldPosition();
  EXPECT_FLOAT_EQ(floating()._goAllTexts[0]->worldPosition().x, where.x);
}

TEST_F(BuiltPenguin, AFrameLongerThanTwoPeriodsPaysOneCreditAndCarriesTheRest) {
  // One frame pays at most one credit: the timer goes from 45 to 25, which is still over 20. The
  // next frame pays again and leaves a little over 5, so the third pays nothing.
  frames(1, 45);
  EXPECT_EQ(money(), "511");
  frames(1, kFrame);
  EXPECT_EQ(money(), "522");
  frames(1, kFrame);
  EXPECT_EQ(money(), "522");
  EXPECT_NEAR(game()._fTimer, 5 + 2 * kFrame, 1e-3);
}

TEST_F(BuiltPenguin, NoBuiltHabitatMeansTheTickPaysNothingAndShowsNothing) {
  // Only the picture stage is cleared after the load; the level stays at 1. The tick must go by
  // the stage.
  Defines::data.iZooData[0][kPenguinTile] = 0;
  frames(1, 21);
  EXPECT_EQ(money(), "500");
  EXPECT_FALSE(floating()._goAllTexts[0]->activeSelf());
  // 21 - 20 = 1: the period is used up even though nothing was paid.
  EXPECT_LT(game()._fTimer, 2);
}

TEST_F(BuiltPenguin, TappingAParkOrTheMainBuildingsGroundPaysTheTapGainWhileItsHouseOpensResearch) {
  // 1% of 33 is only 0.33, but a tap pays at least 1.
  EXPECT_EQ(Defines::TAP_GAIN.GetString(), "+1");
  tap(kBoard + "Tile02");
  EXPECT_EQ(money(), "501");
  engine::Object& centre = at(kBoard + "Tile07");
  // Scrolling moves the tile, so its position is read afterwards.
  engine::ScrollIntoView(centre);
  const engine::Vec3 c = centre.worldPosition();
  tapAt({c.x, c.y - 160});  // the plaza in front of the house, near the tile's lower edge
  EXPECT_EQ(money(), "502");
  // Called directly, this pays the same gain as a tap on the ground.
  game().ClickForGain();
  EXPECT_EQ(money(), "503");
  tap(kBoard + "Tile07/Center/Building");
  EXPECT_TRUE(game()._mbScript->IsOpened());
  // Still 503: a tap on the house opens the window and does not pay the tap gain as well.
  EXPECT_EQ(money(), "503");
}

TEST_F(BuiltPenguin, TappingAHabitatOpensItsUpgradeWindow) {
  UpgradeZooTile& window = *tile(kPenguinTile)._uzgScript;
  EXPECT_FALSE(window.object().activeSelf());
  tap(kBoard + "Tile05");
  EXPECT_TRUE(window.object().activeSelf());
  // Opening ties the window to the tapped tile, which is the one a purchase will upgrade.
  EXPECT_EQ(window._ztSelf, &tile(kPenguinTile));
  EXPECT_EQ(money(), "500");
}

TEST_F(BuiltPenguin, UpgradeIconsFollowTheMoneyAndBob) {
  engine::Object& zebraIcons = *tile(kZebraTile)._goUpdateIcons;
  engine::Object& penguinIcons = *tile(kPenguinTile)._goUpdateIcons;
  engine::Object& parkIcons = *tile(kParkTile)._goUpdateIcons;
  Defines::_nbTotalCoins = Numbers(1, 3, 2);  // penguin 100 affordable, zebra 2K not
  frames(1);
  EXPECT_TRUE(penguinIcons.activeSelf());
  EXPECT_FALSE(zebraIcons.activeSelf());
  EXPECT_FALSE(parkIcons.activeSelf());
  // The start values lie outside any real position, so the first frame replaces both. 240 frames
  // are 4 s, long enough to see both ends of the 20 unit bob.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 240; ++i) {
    frames(1);
    low = std::min(low, penguinIcons.localPosition.y);
    high = std::max(high, penguinIcons.localPosition.y);
  }
  EXPECT_NEAR(low, 125, 0.5f);
  EXPECT_NEAR(high, 145, 0.5f);

  // 50 is below the price of 100. Hiding the icons must also end their tween, or it would keep
  // moving a hidden object.
  Defines::_nbTotalCoins = Numbers(50, 0, 2);
  frames(1);
  EXPECT_FALSE(penguinIcons.activeSelf());
  EXPECT_FALSE(e.tweens().isTweening(penguinIcons));

  // 250 is the top level, so there is nothing left to buy and the icons stay hidden however much
  // money there is.
  Defines::data.iZooData2[0][kPenguinTile] = 250;
  Defines::_nbTotalCoins = Numbers(999, 18, 2);
  frames(1);
  EXPECT_FALSE(penguinIcons.activeSelf());
}

TEST_F(BuiltPenguin, ResearchIconBobsOverTheEntranceAnchorWhileResearchIsAffordable) {
  engine::Object& icon = *game().entraceScript->_goUpdateIcons;
  // One short of the cheapest research, so the icon must not show yet.
  Defines::_nbTotalCoins = Numbers(99, 0, 2);
  frames(1);
  EXPECT_FALSE(icon.activeSelf());
  Defines::_nbTotalCoins = Numbers(100, 0, 2);  // research item 0 costs 100
  frames(1);
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_NEAR(icon.localPosition.y, 500, 0.5f);
  // Up for one second, down for the next: the highest point comes after 60 frames.
  float high = 0;
  int highFrame = 0;
  for (int i = 1; i <= 120; ++i) {
    frames(1);
    // Skipping equal heights keeps the first frame that reached the peak, so a pause at the top
    // would not shift highFrame.
    if (icon.localPosition.y <= high) continue;
    high = icon.localPosition.y;
    highFrame = i;
  }
  EXPECT_NEAR(high, 520, 0.5f);
  EXPECT_NEAR(highFrame, 60, 2);
  EXPECT_NEAR(icon.localPosition.y, 500, 1);
}

TEST_F(BuiltPenguin, ZooResetReturnsTheZooToItsFirstState) {
  Defines::data.iZooData2[0][kPenguinTile] = 30;
  Defines::data.iZooData[0][kPenguinTile] = 3;
  Defines::data.iBonusLevels[0][0] = 4;
  Defines::data.iPeoplePerZoo[0] = 50;
  Defines::data.iTapPercent[0] = 9;
  game().UpdateStands(2);
  Defines::_nbTotalCoins = Numbers(7, 6, 2);
  // Calls the reset directly, without the pause window and its dialog.
  game().ResetLevel();
  EXPECT_EQ(money(), "500");
  EXPECT_EQ(Defines::data.iZooData[0][kPenguinTile], 0);
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguinTile], 0);
  EXPECT_EQ(Defines::data.iBonusLevels[0][0], 0);
  // 25 visitors and a tap gain of 1 percent are the values a zoo starts with.
  EXPECT_EQ(Defines::data.iPeoplePerZoo[0], 25);
  EXPECT_EQ(Defines::data.iTapPercent[0], 1);
  EXPECT_EQ(Defines::data.iStandActive[0][2], 0);
  EXPECT_FALSE(game()._goStands[2]->activeSelf());
  EXPECT_EQ(tile(kPenguinTile).getCostString(), "100");
  EXPECT_EQ(Defines::nbGainPerMinute.GetNbAsString(), "0");
  // The fixture had marked the tutorial as done, so an active one here comes from the reset.
  EXPECT_TRUE(game().tScript->IsActive());
}

}  // namespace
