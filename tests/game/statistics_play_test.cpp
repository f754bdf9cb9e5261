/*
 * Checks that play raises the counters in Tally::record: the timed earnings, a tap for gain and a
 * purchase of ten levels are each run through the game and then compared with the record.
 */
#include "core/defines_state.h"
#include "core/tally.h"
#include "game/rewards_fixture.h"

namespace {

// The counts come from the game's own operations, as a player's clicks reach them.
class StatisticsPlayTest : public RewardsTest {
 protected:
  StatisticsPlayTest() {
    BuildPenguin(kZoo, 600);
    Defines::data.fMoneyPerZoo[kZoo] = {5, 6};
    loadZoo(kZoo);
    // Cleared last, so nothing counted during loading remains.
    Tally::record = {};
  }
};

TEST_F(StatisticsPlayTest, PlayIsCountedWhereItHappens) {
  // Half a second past the payout interval, so one payout has surely been credited.
  runFor(float(Defines::data.iBusFrequency[kZoo]) + 0.5f);
  EXPECT_NE(Tally::record.fMoneyEarned, (AmountPair{0, 0})) << "the earnings credit counts";

  Tally::record = {};
  game().ClickForGain();
  EXPECT_EQ(Tally::record.iTaps, 1);
  EXPECT_EQ(Tally::record.fMoneyEarned, Defines::ToPair(Defines::TAP_GAIN));

  tap("Canvas/Zoo/Board/Tile05");
  tap("Canvas/UpgradeWindow/Panel/Upgrade/X10");
  tap("Canvas/UpgradeWindow/Panel/Upgrade/Buy");
  EXPECT_EQ(Tally::record.iLevelsBought, 10);
  EXPECT_EQ(Tally::record.iHabitatsBuilt, 0) << "the penguins were built already";
}

}  // namespace
