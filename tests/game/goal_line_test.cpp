#include <string>

#include "core/pref_keys.h"
#include "engine/screen_fill.h"
#include "game/windows_fixture.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "zoo/goal_line.h"
#include "zoo/next_goal.h"

namespace {

constexpr const char* kLine = "Canvas/Goal/Line";

class GoalLineTest : public WindowsTest {
 protected:
  GoalLine& line() { return *at("Canvas/Goal").get<GoalLine>(); }
  std::string lineText() {
    line().Refresh();
    return text(std::string(kLine) + "/Text");
  }
  static std::string T(std::string_view id) { return TextManager::instance->GetString(id); }
  // Every habitat of a zoo built at level.
  static void buildAll(int zoo, int level) {
    const auto layout = Defines::ZooLayout(zoo);
    for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t)
      if (layout[t] >= Defines::TILE_OUTLET) setLevel(zoo, t, level);
  }
};

struct WaitCase {
  const char* what;
  float money, cost, perPayout;
  int exponent;  // of all three amounts
  float intoPeriod;
  int64_t seconds;
};

// Money comes in payouts every period: the first after what is left of the current period.
TEST_F(GoalLineTest, TheTimeToAGoalCountsThePayoutsAsTheyCome) {
  const WaitCase cases[] = {
      {"affordable now", 10, 10, 1, 9, 0, 0},
      {"nothing earned", 5, 10, 0, 9, 0, -1},
      {"one payout short, halfway through the period", 9, 10, 1, 9, 10, 10},
      {"five payouts", 5, 10, 1, 9, 5, 15 + 4 * 20},
      {"a part of a payout still takes a whole one", 5, 10, 2, 9, 0, 20 + 2 * 20},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Defines::_nbTotalCoins = Numbers(c.money, c.exponent, 2);
    EXPECT_EQ(SecondsToAfford(Numbers(c.cost, c.exponent, 2), Numbers(c.perPayout, c.exponent, 2),
                              20, c.intoPeriod),
              c.seconds);
  }
}

TEST_F(GoalLineTest, TheGoalIsTheCheapestHabitatToBuildThenTheBestOnesNextPictureOrTheNewZoo) {
  // The penguins (100) are the cheapest of zoo 0's unbuilt habitats once the zebras are in;
  // the zebras' first payout, a period away, covers the one coin missing.
  setLevel(0, kZebra, 3);
  setMoney(0, 99, 0);
  loadZoo(0);
  EXPECT_EQ(lineText(), T(LString::PENGUIN) + ", " + T(LString::LEVEL) + " 1: 100 · " +
                            T(LString::GOAL_ABOUT) + " 20 s");

  // All built: the best earner's next picture (level 10) costs less than the last zoo's
  // purchase (999Q).
  buildAll(5, 1);
  loadZoo(5);
  line().Refresh();
  NextGoal goal = line().Goal();
  ASSERT_EQ(goal.kind, NextGoal::Kind::Habitat);
  EXPECT_EQ(goal.level, 10);
  for (ZooTile* t : game()._ztAllTiles) {
    if (t->IsEnclosureActive() && t != goal.tile) {
      EXPECT_FALSE(t->_nbGainPerMinute.IsGreater(goal.tile->_nbGainPerMinute));
    }
  }
  // The price of its nine levels is the upgrade window's own sum of the next levels.
  EXPECT_EQ(goal.cost.GetNbAsString(), goal.tile->CostOfLevels(9).GetNbAsString());

  // A completed zoo has no new-zoo purchase left: its best habitat's next picture it is.
  buildAll(0, 30);
  Defines::data.iUnlockedZoo[0] = 2;
  loadZoo(0);
  line().Refresh();
  goal = line().Goal();
  ASSERT_EQ(goal.kind, NextGoal::Kind::Habitat);
  EXPECT_EQ(goal.level, 100);
  Defines::data.iUnlockedZoo[0] = 1;

  // Near the top every next picture costs more than the new zoo (10B).
  buildAll(0, 240);
  setMoney(0, 10, 9);
  loadZoo(0);
  EXPECT_EQ(lineText(), T(LString::NEW_ZOO) + ": 10B · " + T(LString::GOAL_READY));
}

TEST_F(GoalLineTest, TappingTheLineOpensTheWindowThatBuysTheGoal) {
  setMoney(0, 50, 0);
  loadFirstZoo();
  runFor(1);
  ASSERT_TRUE(shown(kLine));
  tap(kLine);
  EXPECT_TRUE(shown(kUpgrade));
  EXPECT_EQ(upgrade()._ztSelf, line().Goal().tile);

  upgrade().CloseWindow();
  buildAll(0, 240);
  loadZoo(0);
  runFor(1);
  tap(kLine);
  EXPECT_TRUE(research().IsOpened());
}

TEST_F(GoalLineTest, TheLineStaysOutOfTheTutorialsWayAndOffTheWheelsButton) {
  h.prefs.setInt(PrefKeys::TUTORIAL, 0);
  loadZoo(0);
  runFor(1);
  EXPECT_FALSE(shown(kLine)) << "the first tutorial is shown";

  h.prefs.setInt(PrefKeys::TUTORIAL, 1);
  loadFirstZoo();
  runFor(1);
  ASSERT_TRUE(shown(kLine));
  const engine::Bounds goalBox = engine::OwnBounds(at(kLine));
  const engine::Bounds wheel = engine::OwnBounds(at("Canvas/BonusWheel/Button"));
  EXPECT_TRUE(goalBox.left >= wheel.right || goalBox.bottom >= wheel.top);
  EXPECT_LE(goalBox.top, 1920 - 170) << "under the header";
}

}  // namespace
