/*
 * Checks the offer a player gets for the time away from a zoo: when the window opens, how much
 * time it pays for and when the stamp that absences are counted from is written. A test stores a
 * stamp or lets the game write one, moves the fake clock, then enters the zoo or gives back the
 * focus and reads the window. Income of 600 a minute makes 10 coins a second, so the expected
 * amounts follow from the seconds paid. Several tests wipe the data in memory and load it again to
 * prove that it reached the save.
 */
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "game/rewards_fixture.h"
#include "text/lstring.h"
#include "windows/research_items.h"

namespace {

constexpr std::string_view kTime = "Canvas/WelcomeBack/Panel/Time";
constexpr std::string_view kAmount = "Canvas/WelcomeBack/Panel/Amount";
constexpr std::string_view kCollect = "Canvas/WelcomeBack/Panel/Collect";
constexpr int kCashRegister = research::kCashRegisterItem;
// The balance the tests count on before any payout.
constexpr double kStartMoney = 500;

// Year down to second, the parts a stored stamp keeps. Milliseconds are dropped, so a clock
// reading can be compared with a stamp for equality.
std::array<int, 6> Stamp(const engine::DateTime& t) {
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// Leaves out column 6, which tells UTC from local time and is checked separately.
std::array<int, 6> StoredStamp(int zoo) {
  const auto& row = Defines::lvlData.iTimeSave[zoo];
  return {row[0], row[1], row[2], row[3], row[4], row[5]};
}

struct Absence {
  const char* name;
  // May have a fraction: the test puts whole seconds into the stamp and the rest into the clock.
  double seconds;
  int cashRegisterLevel;
  float perMinute;
  bool opens;
  // The full time away, even when less is paid: 25 hours show as 25:00:00 though only half an hour
  // counts.
  const char* timeText;
  // Seconds paid times perMinute / 60. With 600 a minute the half hour cap gives 1800 * 10 =
  // 18000, the three hours of register level 5 give 108000, and 2:07:05 is under that cap, so all
  // 7625 seconds give 76250.
  double amount;
  const char* paidFor;  // shown when the absence was longer than the time paid for
};

// Keeps the test listing readable: a case prints as its name.
void PrintTo(const Absence& a, std::ostream* os) {
  *os << a.name;
}

class OfflineTable : public RewardsTest, public ::testing::WithParamInterface<Absence> {};

// Stamps are stored to the second while the clock keeps milliseconds, so 4.9 s is the clock
// 0.9 s past a second, 4 s after the stamp.
const Absence kAbsences[] = {
    {"FourPointNineSecondsOpensNothing", 4.9, 0, 600, false, "", 0, nullptr},
    {"FiveSecondsPayFiveSeconds", 5, 0, 600, true, "00:00:05", 50, nullptr},
    {"HalfAnHourIsPaidWhole", 1800, 0, 600, true, "00:30:00", 18000, nullptr},
    {"TwentyFiveHoursAreCappedAtHalfAnHour", 25 * 3600, 0, 600, true, "25:00:00", 18000,
     "00:30:00"},
    {"FullCashRegisterCapsAtThreeHours", 25 * 3600, 5, 600, true, "25:00:00", 108000, "03:00:00"},
    {"ShownTimeCountsTheHoursAway", 2 * 3600 + 7 * 60 + 5, 5, 600, true, "02:07:05", 76250,
     nullptr},
    {"ZeroIncomeStillOpensWithNothing", 5, 0, 0, true, "00:00:05", 0, nullptr},
    {"ClockFarForwardPaysOnlyTheCap", 50LL * 365 * 86400 + 61, 0, 600, true, "438000:01:01", 18000,
     "00:30:00"},
};

TEST_P(OfflineTable, OffersTheCappedTimeAwayAndPaysItOnCollect) {
  const Absence& c = GetParam();
  Defines::data.fIncomePerZoo[kZoo] = {c.perMinute, 0};
  Defines::data.iBonusLevels[kZoo][kCashRegister] = c.cashRegisterLevel;
  const auto whole = static_cast<int64_t>(c.seconds);
  // For 4.9 seconds whole is 4 and the clock moves on by 900 ms. This comes before StampAgo, which
  // counts back from the moved clock. Rounding is needed because 4.9 - 4 is not exactly 0.9 in a
  // double.
  h.clock.advanceMilliseconds(std::llround((c.seconds - double(whole)) * 1000));
  StampAgo(kZoo, whole);
  const auto before = StoredStamp(kZoo);
  loadZoo(kZoo);

  ASSERT_EQ(welcome().IsActive(), c.opens);
  if (!c.opens) {
    EXPECT_EQ(StoredStamp(kZoo), before) << "a short absence leaves the stamp alone";
    EXPECT_DOUBLE_EQ(Money(), kStartMoney);
    return;
  }
  EXPECT_EQ(label(kTime).text, c.timeText);
  EXPECT_EQ(shown("Canvas/WelcomeBack/Panel/PaidFor"), c.paidFor != nullptr);
  EXPECT_EQ(shown("Canvas/WelcomeBack/Panel/LimitHint"), c.paidFor != nullptr);
  if (c.paidFor) {
    EXPECT_EQ(label("Canvas/WelcomeBack/Panel/PaidFor").text,
              TextManager::instance->GetString(LString::PAID_FOR) + " " + c.paidFor);
  }
  // The tolerance grows with the amount because the income is a float. For an amount of 0 it is 0
  // too, so that case must match exactly.
  EXPECT_NEAR(Value(welcome()._nbOfflineEarning), c.amount, 1e-4 * c.amount);
  EXPECT_EQ(label(kAmount).text, welcome()._nbOfflineEarning.GetNbAsString());
  EXPECT_EQ(StoredStamp(kZoo), Stamp(h.clock.now())) << "opening stamps now";

  // Time spent looking at the offer is not paid, but it moves the clock, so the stamp of the
  // closing can be told from that of the opening.
  h.clock.advance(30);
  tap(kCollect);
  EXPECT_FALSE(welcome().IsActive());
  EXPECT_NEAR(Money(), kStartMoney + c.amount, 1e-4 * (kStartMoney + c.amount));
  EXPECT_EQ(StoredStamp(kZoo), Stamp(h.clock.now())) << "the next absence counts from the close";
  const AmountPair paid = Defines::ToPair(Defines::_nbTotalCoins);
  // Wiping the data first means that the amount compared below can only come from the save.
  Defines::data = GameData{};
  Defines::LoadData();
  EXPECT_EQ(Defines::data.fMoneyPerZoo[kZoo], paid) << "the payout is saved with the stamp";
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineTable, ::testing::ValuesIn(kAbsences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, FirstVisitToAZooOffersNothing) {
  Defines::data.fIncomePerZoo[kZoo] = {600, 0};
  loadZoo(kZoo);
  EXPECT_FALSE(welcome().IsActive());
  // A zoo without a stamp is an ordinary case and must not be reported like a damaged one.
  EXPECT_FALSE(h.log.contains("not a date"));
}

TEST_F(RewardsTest, FocusRegainedReplacesTheOfferOnlyAfterFiveSeconds) {
  BuildPenguin(kZoo, 600);
  StampAgo(kZoo, 60);
  loadZoo(kZoo);
  ASSERT_TRUE(welcome().IsActive());
  EXPECT_NEAR(Value(welcome()._nbOfflineEarning), 600, 1e-3);

  e.setFocus(false);
  e.frame(kFrame);
  // Counted from the stamp written when the focus went. Ten seconds pay 100, which takes the place
  // of the 600 offered on entry and is not added to it.
  h.clock.advance(10);
  e.setFocus(true);
  e.frame(kFrame);
  EXPECT_TRUE(welcome().IsActive());
  EXPECT_EQ(label(kTime).text, "00:00:10");
  EXPECT_NEAR(Value(welcome()._nbOfflineEarning), 100, 1e-3);

  e.setFocus(false);
  e.frame(kFrame);
  h.clock.advance(3);
  e.setFocus(true);
  e.frame(kFrame);
  EXPECT_EQ(label(kTime).text, "00:00:10") << "a short absence keeps the offer";
  EXPECT_NEAR(Value(welcome()._nbOfflineEarning), 100, 1e-3);

  // Measured here and not taken from kStartMoney, because this test builds a habitat that can earn
  // while the frames run.
  const double before = Money();
  tap(kCollect);
  EXPECT_NEAR(Money(), before + 100, 1e-3) << "only the last offer is paid";
  // Called directly, since the window and its button are already closed. The payout must not
  // depend on the window being closed just once.
  welcome().CloseWindow();
  EXPECT_NEAR(Money(), before + 100, 1e-3) << "a second close pays nothing";
}

TEST_F(RewardsTest, BackKeyCollectsAndOpensThePauseWithTheSamePress) {
  Defines::data.fIncomePerZoo[kZoo] = {600, 0};
  StampAgo(kZoo, 5);
  loadZoo(kZoo);
  ASSERT_TRUE(welcome().IsActive());
  pressBack();
  EXPECT_FALSE(welcome().IsActive());
  EXPECT_NEAR(Money(), kStartMoney + 50, 1e-3);
  EXPECT_TRUE(pause().IsActive());
}

TEST_F(RewardsTest, ClockSetBackOffersNothingUntilItPassesTheStampAgain) {
  Defines::data.fIncomePerZoo[kZoo] = {600, 0};
  // A negative age puts the stamp an hour ahead of the clock.
  StampAgo(kZoo, -3600);
  const auto future = StoredStamp(kZoo);
  loadZoo(kZoo);
  EXPECT_FALSE(welcome().IsActive());
  EXPECT_EQ(StoredStamp(kZoo), future);

  // Goes five seconds past the stamp, the shortest absence that opens an offer. The focus is given
  // without being taken first, as losing it would store a stamp of its own.
  h.clock.advance(3600 + 5);
  e.setFocus(true);
  e.frame(kFrame);
  ASSERT_TRUE(welcome().IsActive());
  EXPECT_EQ(label(kTime).text, "00:00:05");
}

TEST_F(RewardsTest, TheStampIsWrittenToTheLevelFile) {
  loadZoo(kZoo);
  e.setFocus(false);
  e.frame(kFrame);
  const auto written = StoredStamp(kZoo);
  // Without this the check would only read back the stamp still in memory.
  Defines::lvlData = LevelData{};
  Defines::LoadGameData();
  EXPECT_EQ(StoredStamp(kZoo), written);
  EXPECT_EQ(written, Stamp(h.clock.now()));
}

// Every way of leaving a zoo stores its offline stamp: focus lost, a pause (a tab hidden or
// closed), and a quit (the window's close button, the quit button and SIGTERM all quit the
// engine). The next visit then pays for the time away.
TEST_F(RewardsTest, EveryWayOfLeavingAZooStoresTheStampSoTheNextVisitPays) {
  const struct {
    const char* what;
    std::function<void()> leave;
  } ways[] = {
      {"focus lost", [this] { e.setFocus(false); }},
      {"paused", [this] { e.setPaused(true); }},
      {"quit", [this] { e.quit(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    // Needed in each pass: the pass before replaced lvlData, which also holds the earnings per
    // outlet.
    BuildPenguin(kZoo, 600);
    StampAgo(kZoo, 1);
    loadZoo(kZoo);
    // Moves the clock away from the time of entry, so a stamp left from then cannot pass for the
    // one written on leaving.
    h.clock.advance(100);
    way.leave();
    e.frame(kFrame);
    Defines::lvlData = LevelData{};
    Defines::LoadGameData();
    EXPECT_EQ(StoredStamp(kZoo), Stamp(h.clock.now()));

    h.clock.advance(600);
    loadZoo(kZoo);
    ASSERT_TRUE(welcome().IsActive());
    EXPECT_EQ(label(kTime).text, "00:10:00");
  }
}

// Stamps are written in UTC and marked so: moving the time zone between leaving and coming back
// (a flight, daylight saving time) changes no absence, east or west.
TEST_F(RewardsTest, AMoveOfTheTimeZoneChangesNoAbsence) {
  for (const int64_t offset : {3 * 3600, -3 * 3600}) {
    SCOPED_TRACE(offset);
    // Each pass leaves at offset 0 and comes back at the new one. Were the stamp read as local
    // time, ten seconds away would become 3:00:10 in the east and a stamp in the future in the
    // west.
    h.clock.setUtcOffset(0);
    BuildPenguin(kZoo, 600);
    loadZoo(kZoo);
    e.setFocus(false);
    e.frame(kFrame);
    EXPECT_EQ(Defines::lvlData.iTimeSave[kZoo][6], core::kUtcStamp);

    h.clock.setUtcOffset(offset);
    h.clock.advance(10);
    e.setFocus(true);
    e.frame(kFrame);

    ASSERT_TRUE(welcome().IsActive());
    EXPECT_EQ(label(kTime).text, "00:00:10");
    EXPECT_NEAR(Value(welcome()._nbOfflineEarning), 100, 1e-3);
  }
}

// A stamp from a version that wrote local time (column 6 is 0) is read as local time, so the
// time away before the upgrade is paid in full, east or west of Greenwich.
TEST_F(RewardsTest, AStampWrittenInLocalTimeCountsItsWholeAbsence) {
  for (const int64_t offset : {2 * 3600, -5 * 3600}) {
    SCOPED_TRACE(offset);
    h.clock.setUtcOffset(offset);
    BuildPenguin(kZoo, 600);
    // The clock gives UTC, so adding the offset gives the local time, here of ten minutes ago. Two
    // hours east that is 7200 - 600 = 6600 seconds after the UTC reading, five hours west 18600
    // before it.
    const engine::DateTime local = h.clock.now().plusSeconds(offset - 600);
    Defines::lvlData.iTimeSave[kZoo] = {local.year,   local.month,  local.day, local.hour,
                                        local.minute, local.second, 0};
    loadZoo(kZoo);

    ASSERT_TRUE(welcome().IsActive());
    EXPECT_EQ(label(kTime).text, "00:10:00");
    EXPECT_NEAR(Value(welcome()._nbOfflineEarning), 6000, 1e-2);
    // Closes the offer so that the next pass starts without one.
    tap(kCollect);
  }
}

struct BadStamp {
  const char* name;
  std::array<int, 6> stamp;
};

void PrintTo(const BadStamp& b, std::ostream* os) {
  *os << b.name;
}

class DamagedStamp : public RewardsTest, public ::testing::WithParamInterface<BadStamp> {};

// A damaged stamp opens nothing and pays nothing, but it is logged. It must not block the zoo for
// good: the next loss of focus writes a valid stamp over it.
TEST_P(DamagedStamp, CountsAsNoStampAndIsReplacedByTheNextOne) {
  Defines::data.fIncomePerZoo[kZoo] = {600, 0};
  const auto& s = GetParam().stamp;
  Defines::lvlData.iTimeSave[kZoo] = {s[0], s[1], s[2], s[3], s[4], s[5], 0};
  loadZoo(kZoo);
  EXPECT_FALSE(welcome().IsActive());
  EXPECT_TRUE(h.log.contains("not a date"));
  EXPECT_DOUBLE_EQ(Money(), kStartMoney);

  e.setFocus(false);
  e.frame(kFrame);
  EXPECT_EQ(StoredStamp(kZoo), Stamp(h.clock.now()));
}

// The first five rows each have one part out of range. The last has several at once: 30 February,
// hour 25 and minute 70.
const BadStamp kBadStamps[] = {
    {"MonthThirteen", {2025, 13, 1, 12, 0, 0}},  {"DayZero", {2025, 6, 0, 12, 0, 0}},
    {"YearTooLarge", {99999, 6, 1, 12, 0, 0}},   {"NegativeYear", {-4, 6, 1, 12, 0, 0}},
    {"SecondSixtyOne", {2025, 6, 1, 12, 0, 61}}, {"NoSuchDayOrTime", {2025, 2, 30, 25, 70, 0}},
};

INSTANTIATE_TEST_SUITE_P(NotADate, DamagedStamp, ::testing::ValuesIn(kBadStamps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
