/*
 * Checks that restarting a zoo from the pause window returns it to its first state, once for each
 * zoo. The constructor writes a well-developed zoo into the global state, loads it and clears the
 * welcome back. The tests then reset through the menus as a player would, and read both the saved
 * data and what the windows show. Research in a second zoo serves as a marker that the reset stays
 * within its own zoo.
 */
#include <algorithm>
#include <string>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "game/rewards_fixture.h"
#include "text/lstring.h"
#include "windows/main_building_window.h"
#include "windows/research_items.h"

namespace {

constexpr std::string_view kRestart = "Canvas/Pause/Menu/Restart";
constexpr std::string_view kYes = "Canvas/ResetDialog/Window/Yes";
constexpr std::string_view kToMenu = "Canvas/Pause/Menu/ToMenu";
constexpr std::string_view kCollect = "Canvas/WelcomeBack/Panel/Collect";

// A zoo played for a while: its penguin habitat at level 30, research bought (a shorter payout
// interval among it), and a welcome back collected a minute ago. Every zoo before it is
// completed.
class ZooReset : public RewardsTest, public ::testing::WithParamInterface<int> {
 protected:
  // googletest sets the parameter before it constructs the fixture, so zoo() already works here.
  // All state has to be written before loadZoo.
  ZooReset() {
    h.prefs.setInt(PrefKeys::TUTORIAL, 1);
    const int z = zoo();
    for (int before = 0; before < z; ++before) Defines::data.iUnlockedZoo[before] = 2;
    Defines::data.iUnlockedZoo[z] = 1;
    BuildPenguin(z, 600);
    Defines::data.iZooData2[z][kPenguinTile] = 30;
    Defines::data.iZooData[z][kPenguinTile] = 3;
    Defines::data.fUpgrades[row(kPenguinTile)] = {1.5f, 3};
    Defines::data.iBonusLevels[z][0] = 4;
    Defines::data.iBonusLevels[z][research::kFrequencyItem] = 8;
    Defines::data.iBonusLevels[z][research::kCashRegisterItem] = 2;
    Defines::data.iBusFrequency[z] = 12;
    Defines::data.iBonusLevels[other()][0] = 3;
    StampAgo(z, 600);
    loadZoo(z);
    // An open welcome back is collected first, so that the back press in the tests leads to the
    // pause window.
    if (welcome().IsActive()) tap(kCollect);
    h.clock.advance(60);
    frames(1);
  }
  static int zoo() { return GetParam(); }
  // The next zoo, with the last one wrapping round to zoo 0, so it differs from the zoo under
  // test.
  static int other() { return (zoo() + 1) % Defines::ZOO_COUNT; }
  // Rows run zoo by zoo: with 14 tiles a zoo, tile 5 of zoo 2 is row 2 * 14 + 5 = 33.
  static int row(int tile) { return zoo() * Defines::TILES_PER_LEVEL + tile; }

  void resetThroughThePauseWindow() {
    pressBack();
    tap(kRestart);
    tap(kYes);
    runFor(0.2f);
  }
};

TEST_P(ZooReset, ReturnsTheZooToItsFirstState) {
  const int z = zoo();
  resetThroughThePauseWindow();

  EXPECT_FALSE(welcome().IsActive()) << "nothing earned before the reset is offered";
  EXPECT_EQ(Defines::_nbTotalCoins.GetNbAsString(), "500");
  EXPECT_EQ(Defines::data.iBusFrequency[z], Defines::GAIN_TIME);
  // Payouts per minute: an interval of 20 seconds gives 60 / 20 = 3. The interval of 12 set in the
  // constructor must not linger here.
  EXPECT_FLOAT_EQ(Defines::fBusFrequency, 3);
  EXPECT_TRUE(std::all_of(Defines::lvlData.iTimeSave[z].begin(),
                          Defines::lvlData.iTimeSave[z].end(), [](int v) { return v == 0; }));
  for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item)
    EXPECT_EQ(Defines::data.iBonusLevels[z][item], 0) << "item " << item;
  for (int slot = 0; slot < Defines::MULTIPLIER_SLOTS; ++slot)
    EXPECT_FLOAT_EQ(Defines::fBonusMultipliers[slot], 1) << "slot " << slot;
  // Every habitat earns its base income again, and is offered at its start price.
  for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
    // Negative for a tile that is no habitat. The sign is tested before the base income is
    // indexed, and such a tile is expected to earn 0.
    const int outlet = Defines::iTileType[t] - Defines::TILE_OUTLET;
    const AmountPair base =
        outlet >= 0 ? Defines::ToPair(Defines::nbBaseIncome[outlet]) : AmountPair{0, 0};
    EXPECT_EQ(Defines::lvlData.fEarningsPerOutlet[row(t)], base) << "tile " << t;
    EXPECT_EQ(Defines::data.fUpgrades[row(t)], (AmountPair{0, 0})) << "tile " << t;
  }
  // The saved price is now a zero pair, yet the tile asks 100: zero stands for the start price.
  // The 1.5K from the constructor must be gone.
  EXPECT_EQ(tile(kPenguinTile).getCostString(), "100");
  EXPECT_EQ(label("Canvas/Header/Income").text,
            "0" + TextManager::instance->GetString(LString::PER_MIN));
  EXPECT_EQ(Defines::data.fIncomePerZoo[z], (AmountPair{0, 0}));
  EXPECT_EQ(Defines::data.iBonusLevels[other()][0], 3) << "other zoos keep their research";
  // Item 0 stood at level 4 and the frequency item at 8, so the texts below show that the window
  // displays the reset levels.
  game()._mbScript->OpenWindow();
  runFor(0.2f);
  EXPECT_EQ(game()._mbScript->txtItemPrices[0]->text, "100");
  EXPECT_EQ(game()._mbScript->txtItemLevels[research::kFrequencyItem]->text, "0 / 10");
}

TEST_P(ZooReset, TheNextEntryOffersNothingForTheIncomeBeforeTheReset) {
  resetThroughThePauseWindow();
  pressBack();
  tap(kToMenu);
  // The clock moves on only once the menu is reached, so the time passes outside the zoo.
  ASSERT_TRUE(runUntilScene("MainMenu"));
  h.clock.advance(600);

  loadZoo(zoo());

  // Either no window or an offer of 0 is accepted. Collecting the 0 must leave the money at 500.
  if (welcome().IsActive()) {
    EXPECT_EQ(label("Canvas/WelcomeBack/Panel/Amount").text, "0");
    tap(kCollect);
  }
  EXPECT_EQ(Defines::_nbTotalCoins.GetNbAsString(), "500");
}

INSTANTIATE_TEST_SUITE_P(EveryZoo, ZooReset, ::testing::Range(0, Defines::ZOO_COUNT),
                         [](const auto& info) { return "Zoo" + std::to_string(info.param); });

}  // namespace
