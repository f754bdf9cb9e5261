#include <string>
#include <vector>

#include "core/defines.h"
#include "core/defines_state.h"
#include "text/lstring.h"
#include "windows_fixture.h"

// Habitat prices, choices and earnings, bought the way a player buys them: through the upgrade
// window of the Game scene, reading what the window shows.
namespace {

constexpr int kGazelle = 0;
constexpr int kPenguinTile = Defines::PENGUIN_TILE;
// Prices do not depend on the zoo; the second zoo, which has the penguin habitat at the same
// tile, has no tutorial to show while its penguin is not built.
constexpr int kSecondZoo = 1;
constexpr const char* kTutorialPress = "Canvas/Tutorial/Press";
constexpr const char* kRestoreBuy = "Panel/Restore/Buy";
constexpr const char* kUpgradeBuy = "Panel/Upgrade/Buy";

class ZooPrices : public WindowsTest {
 protected:
  // Buys one level of the habitat at tile t from its window; a purchase into a new picture
  // stage closes the window, so the celebration is closed and the window opened again.
  // In a new game the first purchase is the tutorial's: its steps open the window and buy.
  void buyOneLevel(int t) {
    const int before = level(t);
    while (shown(kTutorialPress) && level(t) == before) tap(kTutorialPress);
    if (level(t) == before) {
      if (!shown(kUpgrade)) openHabitat(t);
      tapUpgrade(tile(t).GetPictureStage() == 0 ? kRestoreBuy : kUpgradeBuy);
    }
    if (!shown("Canvas/Celebration")) return;
    tap("Canvas/Celebration/Continue");
    openHabitat(t);
  }
  std::string priceShown() { return upgrade().txtPrice->text; }
  std::string costShown() { return upgrade().txtAmountCost->text; }
  int level(int t) { return Defines::data.iZooData2[Defines::iActiveZoo][t]; }
};

TEST_F(ZooPrices, PenguinPricesGrowTenPercentPerLevel) {
  const std::vector<std::string> first = {"100", "110", "121", "133", "146", "160",
                                          "176", "193", "212", "233", "256", "281"};
  setMoney(kSecondZoo, 500, 18);
  loadZoo(kSecondZoo);
  openHabitat(kPenguin);
  for (size_t l = 0; l < first.size(); ++l) {
    EXPECT_EQ(priceShown(), first[l]) << "level " << l;
    buyOneLevel(kPenguin);
  }
  while (level(kPenguin) < 100) buyOneLevel(kPenguin);
  EXPECT_EQ(priceShown(), "1.33M");
  while (level(kPenguin) < 249) buyOneLevel(kPenguin);
  EXPECT_EQ(priceShown(), "1.96t");
  // The saved price is the shown one, so the next start shows it again.
  loadZoo(kSecondZoo);
  openHabitat(kPenguin);
  EXPECT_EQ(priceShown(), "1.96t");
}

TEST_F(ZooPrices, TenLevelsFromZeroCostTheirSumAndBuildTheHabitatAtStageTwo) {
  setMoney(kSecondZoo, 5, 3);
  loadZoo(kSecondZoo);
  openHabitat(kPenguin);
  upgrade().ChangeMultiplier(1);
  EXPECT_EQ(costShown(), "1.58K");
  tapUpgrade(kRestoreBuy);
  EXPECT_EQ(level(kPenguin), 10);
  EXPECT_EQ(Defines::data.iZooData[kSecondZoo][kPenguin], 2);
  EXPECT_EQ(money(), "3.41K");  // 5K - 1584
  EXPECT_TRUE(shown("Canvas/Celebration"));
  EXPECT_EQ(priceShown(), "256");
}

TEST_F(ZooPrices, WithAThousandTheMostLevelsAreSevenForNineHundredFortySix) {
  setMoney(kSecondZoo, 1, 3);
  loadZoo(kSecondZoo);
  openHabitat(kPenguin);
  // The amount buttons belong to a built habitat's window; the window's choice still applies.
  upgrade().ChangeMultiplier(2);
  EXPECT_EQ(costShown(), "946");
  tapUpgrade(kRestoreBuy);
  EXPECT_EQ(level(kPenguin), 7);
  EXPECT_EQ(money(), "54");
}

struct Earning {
  int zoo;
  int tile;
  int level;
  const char* perMinute;
};

class ZooEarnings : public ZooPrices, public ::testing::WithParamInterface<Earning> {};

// Buying the level's last step shows the habitat's earnings per minute in its window, and
// the zoo's income in the header grows by them.
TEST_P(ZooEarnings, EarningsJumpAtTheLevelTiers) {
  const Earning c = GetParam();
  setMoney(c.zoo, 500, 18);
  if (c.zoo == 0 && c.tile != kPenguin) setLevel(0, kPenguin, 1);  // past the tutorial
  setLevel(c.zoo, c.tile, c.level - 1);
  loadZoo(c.zoo);
  const std::string before = Defines::nbGainPerMinute.GetNbAsString();
  buyOneLevel(c.tile);
  EXPECT_EQ(level(c.tile), c.level);
  EXPECT_EQ(upgrade().txtHabitatEarning->text, c.perMinute + textOf(LString::PER_MIN));
  if (before == "0") {
    frames(1);
    EXPECT_EQ(text("Canvas/Header/Income"), c.perMinute + textOf(LString::PER_MIN));
  }
  // The amount is kept for the next start.
  const int row = c.zoo * 14 + c.tile;
  EXPECT_EQ(Defines::FromPair(Defines::lvlData.fEarningsPerOutlet[row]).GetNbAsString(),
            c.perMinute);
}

INSTANTIATE_TEST_SUITE_P(
    PenguinAndGazelle, ZooEarnings,
    ::testing::Values(Earning{0, kPenguinTile, 1, "33"}, Earning{0, kPenguinTile, 9, "297"},
                      Earning{0, kPenguinTile, 10, "412"}, Earning{0, kPenguinTile, 24, "874"},
                      Earning{0, kPenguinTile, 25, "1.36K"}, Earning{0, kPenguinTile, 99, "3.8K"},
                      Earning{0, kPenguinTile, 100, "7.67K"},
                      Earning{0, kPenguinTile, 249, "12.58K"},
                      Earning{0, kPenguinTile, 250, "44.17K"}, Earning{1, kPenguinTile, 1, "132"},
                      Earning{0, kGazelle, 10, "18.75K"}, Earning{0, kGazelle, 100, "348.75K"},
                      Earning{0, kGazelle, 250, "2M"}),
    [](const ::testing::TestParamInfo<Earning>& info) {
      const Earning& c = info.param;
      return std::string(c.tile == kPenguinTile ? "Penguin" : "Gazelle") + "Zoo" +
             std::to_string(c.zoo) + "Level" + std::to_string(c.level);
    });

TEST_F(ZooPrices, ChoicesPastTheLastLevelAreRefusedAndTheTopLevelSellsNothing) {
  setMoney(0, 500, 18);
  setLevel(0, kPenguin, 249);
  loadZoo(0);
  openHabitat(kPenguin);
  tapUpgrade("Panel/Upgrade/Max");
  EXPECT_EQ(tile(kPenguin).GetUpgradableLevels(), 1);
  buyOneLevel(kPenguin);
  EXPECT_EQ(level(kPenguin), 250);
  const std::string money250 = money();
  tapUpgrade(kUpgradeBuy);
  EXPECT_EQ(level(kPenguin), 250);
  EXPECT_EQ(money(), money250);
  EXPECT_FALSE(tile(kPenguin)._goUpdateIcons->activeSelf());
}

}  // namespace
