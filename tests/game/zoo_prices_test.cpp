#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

constexpr int kPenguinTile = 5;
constexpr int kGazelleTile = 0;

class ZooPrices : public GameTest {
 protected:
  void SetUp() override { loadZoo(0); }

  // One purchase as the upgrade window makes it: the habitat's side, then the price advance.
  void buy(ZooTile& t, int levels) {
    bool stageChanged = false;
    t.CanBeUpgraded(levels);
    ASSERT_TRUE(t.UpgradeOutlet(stageChanged, t.GetUpgradableLevels()));
    t.UpdatePrice();
  }
};

TEST_F(ZooPrices, PenguinPricesGrowTenPercentPerLevel) {
  const std::vector<std::string> first = {"100", "110", "121", "133", "146", "160",
                                          "176", "193", "212", "233", "256", "281"};
  ZooTile& penguin = tile(kPenguinTile);
  for (size_t level = 0; level < first.size(); ++level) {
    EXPECT_EQ(penguin.getCostString(), first[level]) << "level " << level;
    buy(penguin, 1);
  }
  while (penguin.GetTileLevel() < 100) buy(penguin, 1);
  EXPECT_EQ(penguin.getCostString(), "1.33M");
  while (penguin.GetTileLevel() < 249) buy(penguin, 1);
  EXPECT_EQ(penguin.getCostString(), "1.96t");
  // The saved price is the shown one, so the next start restores it.
  EXPECT_EQ(Defines::FromPair(Defines::data.fUpgrades[kPenguinTile]).GetNbAsString(), "1.96t");
}

TEST_F(ZooPrices, TenLevelsFromZeroBuildTheHabitatAtStageTwo) {
  ZooTile& penguin = tile(kPenguinTile);
  Defines::_nbTotalCoins = Numbers(5, 3, 2);
  EXPECT_TRUE(penguin.CanBeUpgraded(10));
  EXPECT_EQ(penguin.GetMultipliedCost().GetNbAsString(), "1.58K");
  bool stageChanged = false;
  ASSERT_TRUE(penguin.UpgradeOutlet(stageChanged, 10));
  penguin.UpdatePrice();
  EXPECT_TRUE(stageChanged);
  EXPECT_EQ(Defines::data.iZooData[0][kPenguinTile], 2);
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguinTile], 10);
  EXPECT_EQ(penguin.getCostString(), "256");
}

struct Affordable {
  float money;
  int levels;
  const char* cost;  // null: no level affordable
};

TEST_F(ZooPrices, AffordableMaximumWalksThePricesTheMoneyCovers) {
  const Affordable cases[] = {
      {1000, 7, "946"}, {99, 0, nullptr}, {100, 1, "100"}, {209, 1, "100"}, {210, 2, "210"}};
  ZooTile& penguin = tile(kPenguinTile);
  for (const Affordable& c : cases) {
    Defines::_nbTotalCoins = Numbers(c.money, 0, 2);
    penguin._nbFinalUpgradeCost.SetValue(0, 0, 2);
    EXPECT_FALSE(penguin.CanBeUpgraded(1000));
    EXPECT_EQ(penguin.GetUpgradableLevels(), c.levels) << c.money;
    if (c.cost) {
      EXPECT_EQ(penguin.GetMultipliedCost().GetNbAsString(), c.cost) << c.money;
    }
  }
}

TEST_F(ZooPrices, ChoicesPastTheLastLevelAreRefusedAndKeepThePreviousChoice) {
  ZooTile& penguin = tile(kPenguinTile);
  Defines::data.iZooData2[0][kPenguinTile] = 245;
  Defines::data.iZooData[0][kPenguinTile] = 4;
  penguin.CanBeUpgraded(1);
  const std::string oneLevel = penguin.GetMultipliedCost().GetNbAsString();
  EXPECT_FALSE(penguin.CanBeUpgraded(10));
  EXPECT_EQ(penguin.GetUpgradableLevels(), 1);
  EXPECT_EQ(penguin.GetMultipliedCost().GetNbAsString(), oneLevel);

  Defines::data.iZooData2[0][kPenguinTile] = 249;
  Defines::_nbTotalCoins = Numbers(999, 18, 2);
  penguin.CanBeUpgraded(1000);
  EXPECT_EQ(penguin.GetUpgradableLevels(), 1);

  Defines::data.iZooData2[0][kPenguinTile] = 250;
  bool stageChanged = true;
  EXPECT_FALSE(penguin.UpgradeOutlet(stageChanged, 1));
  EXPECT_FALSE(stageChanged);
  EXPECT_EQ(Defines::data.iZooData2[0][kPenguinTile], 250);
}

struct Earning {
  int zoo;
  int tile;
  int level;
  const char* perMinute;
};

class ZooEarnings : public GameTest, public ::testing::WithParamInterface<Earning> {};

TEST_P(ZooEarnings, EarningsJumpAtTheLevelTiers) {
  const Earning c = GetParam();
  loadZoo(c.zoo);
  ZooTile& habitat = tile(c.tile);
  habitat.UpgradeEarnings(0, c.level);
  EXPECT_EQ(habitat.GetGainValue().GetNbAsString(), c.perMinute);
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
                      Earning{0, kGazelleTile, 10, "18.75K"},
                      Earning{0, kGazelleTile, 100, "348.75K"},
                      Earning{0, kGazelleTile, 250, "2M"}),
    [](const ::testing::TestParamInfo<Earning>& info) {
      const Earning& c = info.param;
      return std::string(c.tile == kPenguinTile ? "Penguin" : "Gazelle") + "Zoo" +
             std::to_string(c.zoo) + "Level" + std::to_string(c.level);
    });

}  // namespace
