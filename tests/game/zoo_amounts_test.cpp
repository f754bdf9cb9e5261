/*
 * Checks that the money credited to the player and the amount floating over the board agree, both
 * for a tap on a park and for the timed payouts. Each test writes an income and a tap percentage
 * into the global state, loads the zoo, then compares the visible texts with the money total,
 * which starts at 500.
 */
#include <string>
#include <vector>

#include "core/defines_state.h"
#include "fx/floating_numbers.h"
#include "windows_fixture.h"

namespace {

// A park in the first zoo: a tap on it pays the tap gain.
const std::string kPark = "Canvas/Zoo/Board/Tile02";

// The first zoo with its penguin habitat earning `perMinute` at `exponent`, before research.
class ZooAmountsTest : public WindowsTest {
 protected:
  void loadEarning(float perMinute, int exponent, int tapPercent) {
    Defines::lvlData.fEarningsPerOutlet[kPenguin] = {perMinute, float(exponent)};
    Defines::data.iTapPercent[0] = tapPercent;
    loadFirstZoo();
  }
  // The texts rising over the board now.
  std::vector<std::string> floatingTexts() {
    std::vector<std::string> texts;
    // The labels are reused, so one that has finished its rise is inactive but still holds its old
    // text. Only active ones count.
    for (const engine::Label* label : game()._fsScript->_lblAllTexts)
      if (label->object().activeInHierarchy()) texts.push_back(label->text);
    return texts;
  }
};

// The income is perMinute * 10^exponent and the gain is tapPercent of it: {12.5, 3, 3} is 12500 *
// 3% = 375, which takes 500 to 875. In the last case 1% of 60 is 0.6, and the tap pays 1.
struct TapGainCase {
  float perMinute;
  int exponent;
  int tapPercent;
  const char* gain;
  const char* moneyAfter;
};

class TapGain : public ZooAmountsTest, public ::testing::WithParamInterface<TapGainCase> {};

TEST_P(TapGain, ATapOnAParkPaysAndShowsItsShareOfTheIncome) {
  const TapGainCase& c = GetParam();
  loadEarning(c.perMinute, c.exponent, c.tapPercent);

  tap(kPark);

  EXPECT_EQ(floatingTexts(), std::vector<std::string>{c.gain});
  EXPECT_EQ(money(), c.moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(Incomes, TapGain,
                         ::testing::Values(TapGainCase{1, 3, 1, "+10", "510"},
                                           TapGainCase{5, 3, 1, "+50", "550"},
                                           TapGainCase{99, 3, 1, "+990", "1.49K"},
                                           TapGainCase{12.5f, 3, 3, "+375", "875"},
                                           TapGainCase{50, 3, 5, "+2.5K", "3K"},
                                           TapGainCase{60, 0, 1, "+1", "501"}),
                         [](const auto& info) {
                           // googletest allows no dot in a test name, so the cast cuts 12.5 to 12.
                           return "Income" + std::to_string(int(info.param.perMinute)) + "e" +
                                  std::to_string(info.param.exponent) + "At" +
                                  std::to_string(info.param.tapPercent) + "Percent";
                         });

TEST_F(ZooAmountsTest, SmallMoneyGrowsByExactlyThePayoutsShown) {
  loadEarning(35, 0, 1);  // a third of it every 20 seconds: 11.67
  for (const char* expected : {"511", "522", "533"}) {
    // Just over one 20 second period: the surplus adds up to 0.3 s after three passes, so each
    // pass sees one payout. Carried fractions would end at 535 instead of 533.
    runFor(20.1f);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{"+11"});
    EXPECT_EQ(money(), expected);
  }
}

}  // namespace
