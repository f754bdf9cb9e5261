/*
 * Checks the bonus wheel from the spin to the end of the bonus it wins, by driving the zoo scene
 * with taps and a settable clock. The resting angle picks a segment, closing the stopped wheel
 * turns that segment into an earnings factor, and the factor and start time go into the
 * preferences. A later load of the zoo reads them back, and frames count the bonus down. Tests
 * meant to see what the preferences alone restore first reset the static state in Defines, because
 * it outlives a scene.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/numbers.h"
#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "game/rewards_fixture.h"

namespace {

constexpr std::string_view kWheelButton = "Canvas/BonusWheel/Button";
constexpr std::string_view kSpin = "Canvas/BonusWheel/Window/Panel/Spin";
constexpr std::string_view kClose = "Canvas/BonusWheel/Window/Panel/Close";
constexpr std::string_view kPercent = "Canvas/BonusWheel/Badge/Percent";
constexpr std::string_view kTimer = "Canvas/BonusWheel/Badge/Timer";

struct Stop {
  // Becomes the suffix of the test's name, so it has to be unique in the table and made of letters
  // and digits.
  const char* name;
  // In degrees; the wheel turns towards smaller angles, so stops after a turn are negative and may
  // lie beyond -360.
  float angle;
  int segment;
};

// Gives the test framework a readable parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const Stop& s, std::ostream* os) {
  *os << s.name;
}

// The 20 segments are 18 degrees wide and centred on multiples of 18, so the borders lie at 9, 27
// and so on. For -190.2 the sum (190.2 + 9) / 18 is 11.07, which gives segment 11; for -351 it is
// exactly 20, which wraps round to 0. The rows at -8.9 and -9 show that a border belongs to the
// segment after it.
const Stop kStops[] = {
    {"NoTurn", 0, 0},
    {"JustBeforeTheFirstBorder", -8.9f, 0},
    {"OnTheFirstBorder", -9, 1},
    {"SeventeenAndAHalf", -17.5f, 1},
    {"OneNinetyPointTwo", -190.2f, 11},
    {"ThreeFortyTwo", -342, 19},
    {"ThreeFiftyOneIsTheFirstAgain", -351, 0},
    {"AlmostAFullTurnIsTheFirst", -359.5f, 0},
    {"ThreeTurnsAndSeventeenAndAHalf", -1097.5f, 1},
};

class WheelStops : public RewardsTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(WheelStops, TheFinalAngleChoosesTheSegment) {
  const Stop& s = GetParam();
  EXPECT_EQ(BonusWheel::SegmentAt(s.angle), s.segment);

  // The same through a turning wheel that stops at that angle in the next frame.
  loadZoo(kZoo);
  BonusWheel& w = wheel();
  w.OpenWindow();
  // Spin comes before the two assignments because it sets a speed of its own, which they replace.
  w.Spin();
  // Half a frame's worth of speed lasts for one more step: the wheel moves on by the increment,
  // then the increment runs out. Starting one increment above the target therefore lands it on the
  // target.
  w.increment = kFrame / 2;
  w._fWheelAngle = s.angle + w.increment;
  e.frame(kFrame);
  EXPECT_EQ(w.iSelectedBonus, s.segment);
  // The stop alone does not clear bSpin.
  EXPECT_TRUE(w.bSpin);
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelStops, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

class WheelTest : public RewardsTest {
 protected:
  WheelTest() {
    BuildPenguin(kZoo, 600);
    loadZoo(kZoo);
  }
  // The tint and the enabled flag are separate pieces of state, so the button counts as ready only
  // when both agree.
  bool wheelButtonReady() {
    const engine::Image& image = *wheel().imgWheelButton;
    return image.color == engine::kWhite && image.object().get<engine::Button>()->enabled;
  }
  // Spins and lets the wheel come to a stop at angle.
  void spinTo(float angle) {
    // Needs a wheel button that can be tapped, hence no running bonus. On return the wheel has
    // stopped but its window is still open, so the bonus is not applied yet.
    tap(kWheelButton);
    tap(kSpin);
    BonusWheel& w = wheel();
    w.increment = kFrame / 2;
    w._fWheelAngle = angle + w.increment;
    e.frame(kFrame);
  }
  // A minute's earnings of the whole zoo as a plain number, with the wheel's factor included.
  double income() { return Value(Defines::nbGainPerMinute); }
};

struct SpinCase {
  const char* name;
  float hertz;
};

// A spin steps in sixtieths of a second whatever the frame rate, so every display turns the
// same wheel to the same rest.
TEST_F(WheelTest, TheSpinIsTheSameAtEveryFrameRate) {
  // 47 Hz does not divide evenly into sixtieths, so its frames end between two steps and time has
  // to be carried over to the next frame.
  const SpinCase rates[] = {{"30 Hz", 30}, {"60 Hz", 60}, {"120 Hz", 120}, {"uneven 47 Hz", 47}};
  BonusWheel& w = wheel();
  const float start = w._fWheelAngle;
  w.OpenWindow();
  w.Spin();
  const float increment = w.increment;
  // The prediction needs the speed Spin drew, so both are read before the first frame changes
  // them.
  const float rest = BonusWheel::RestAngle(start, increment);
  for (const SpinCase& r : rates) {
    SCOPED_TRACE(r.name);
    // Spin runs once for all rates; each rate rewinds angle, speed and carried time to the same
    // values. A leftover stepTime would shift the steps of the next rate.
    w._fWheelAngle = start;
    w.increment = increment;
    w.stepTime = 0;
    float turned = 0;
    // The ten-second limit ends the loop if the wheel does not come to rest, so a failure shows up
    // in the checks below and not as a hang.
    for (; w.increment > 0 && turned < 10; turned += 1 / r.hertz) e.frame(1 / r.hertz);
    EXPECT_FLOAT_EQ(w._fWheelAngle, rest);
    // The increment doubles as the length of the spin in seconds. The tolerance covers the last
    // frame running past the stop, which at 30 Hz is up to 0.033 s.
    EXPECT_NEAR(turned, increment, 0.05f) << "the slow-down takes the same time";
    EXPECT_EQ(w.iSelectedBonus, BonusWheel::SegmentAt(rest));
  }
}

TEST_F(WheelTest, EverySegmentCanComeUpAndNoneOnABorder) {
  std::set<int> segments;
  // 52 starting angles with three speeds each (4.5, 5 and 5.5 before adjustment) make 156 spins,
  // enough to reach all 20 segments.
  for (int degrees = 0; degrees < 360; degrees += 7) {
    for (int r = 1; r <= 3; ++r) {
      const float start = -float(degrees);
      // ClearIncrement takes the wanted speed and returns the one to use from this start, so that
      // the rest keeps its distance from the borders.
      const float rest =
          BonusWheel::RestAngle(start, BonusWheel::ClearIncrement(start, 4 + 0.5f * float(r)));
      EXPECT_TRUE(BonusWheel::ClearOfBorders(rest, 2)) << degrees << " " << r << ": " << rest;
      segments.insert(BonusWheel::SegmentAt(rest));
    }
  }
  EXPECT_EQ(segments.size(), 20u);
}

TEST_F(WheelTest, EachZooDrawsWhereTheWheelStarts) {
  std::set<float> starts;
  // The seed is set before the load because the starting angle is drawn while the zoo loads.
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    e.random().seed(seed);
    loadZoo(kZoo);
    starts.insert(wheel()._fWheelAngle);
  }
  // Four seeds have to give at least three different angles, which leaves room for one chance
  // match.
  EXPECT_GT(starts.size(), 2u);
}

TEST_F(WheelTest, TheRestAnnouncesTheResultThenTheWindowClosesByItself) {
  spinTo(-36);  // segment 2
  EXPECT_TRUE(shown("Canvas/BonusWheel/Window/Panel/Result"));
  EXPECT_EQ(label("Canvas/BonusWheel/Window/Panel/Result").text, "EARNINGS x1.3 \u00B7 5:00");
  EXPECT_TRUE(wheel().IsActive());
  // Nothing is tapped here: once the result has been up for its time, the window closes itself and
  // applies the bonus just as the close button does.
  runFor(BonusWheel::kResultSeconds + 0.1f);
  EXPECT_FALSE(wheel().IsActive());
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.3f);
  tap(kWheelButton);
  EXPECT_FALSE(wheel().IsActive()) << "no second spin while the bonus runs";
}

// The factors painted on the disc use the decimal separator of the language in use.
TEST_F(WheelTest, TheDiscWritesItsFactorsWithTheLanguagesSeparator) {
  // The separator is shared by the whole program, so it is put back at the end for the tests that
  // follow.
  const char before = Numbers::DecimalSeparator();
  for (const auto& [separator, other] : {std::pair{'.', ','}, std::pair{',', '.'}}) {
    Numbers::SetDecimalSeparator(separator);
    wheel().OpenWindow();
    // The sprite is fetched after OpenWindow in each round, since the painted texts have to follow
    // the separator set just before.
    const engine::Sprite disc = wheel().tWheel->get<engine::Image>()->sprite;
    std::set<std::string> factors;
    for (const engine::PaintOp& op : e.sprites().recipe(disc.id).ops)
      if (op.kind == engine::PaintOp::Kind::Text) factors.insert(op.text);
    // The set drops repeats: the 20 segments carry ten different factors.
    EXPECT_EQ(factors.size(), 10u) << separator;
    EXPECT_TRUE(factors.contains(std::string("x1") + separator + "5")) << separator;
    for (const std::string& factor : factors)
      EXPECT_EQ(factor.find(other), std::string::npos) << factor;
    wheel().CloseWindow();
  }
  Numbers::SetDecimalSeparator(before);
}

TEST_F(WheelTest, FirstRunHasNoBonus) {
  EXPECT_TRUE(wheelButtonReady());
  EXPECT_FALSE(shown(kPercent));
  EXPECT_FALSE(shown(kTimer));
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
}

TEST_F(WheelTest, OpeningAndClosingWithoutASpinChangesNothing) {
  tap(kWheelButton);
  ASSERT_TRUE(wheel().IsActive());
  tap(kClose);
  EXPECT_FALSE(wheel().IsActive());
  EXPECT_TRUE(wheelButtonReady());
  EXPECT_FALSE(shown(kTimer));
  EXPECT_EQ(label(kTimer).text, "00:00:00");
  // The year key stands for a stored bonus start; without a spin none may be written.
  EXPECT_FALSE(h.prefs.hasKey(PrefKeys::BONUS_WHEEL_YEAR));
}

TEST_F(WheelTest, CloseIsRefusedWhileTheWheelTurns) {
  tap(kWheelButton);
  tap(kSpin);
  ASSERT_GT(wheel().increment, 0);
  EXPECT_FALSE(wheel().imgButton->object().get<engine::Button>()->enabled);
  // Half a second into the spin, the close button and then the pause window both try to end it.
  frames(30);
  tap(kClose);
  EXPECT_TRUE(wheel().IsActive());
  pause().OpenWindow();
  EXPECT_TRUE(wheel().IsActive()) << "the pause window cannot close a turning wheel";
  // Long enough for the wheel to come to rest, yet short of the moment when the window closes by
  // itself, because the close is what pays out.
  runFor(6.0f);
  EXPECT_LE(wheel().increment, 0);
  EXPECT_GE(wheel().iSelectedBonus, 0);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1) << "nothing is won before the close";
}

TEST_F(WheelTest, ClosingAfterTheStopAppliesTheSegmentForThreeHundredSeconds) {
  const double before = income();
  spinTo(-36);                       // segment 2
  // The fraction matters at the end of the bonus. If the start were cut to whole seconds, 300.999
  // s later would count as 301.899 s and the bonus would end a second early.
  h.clock.advanceMilliseconds(900);  // the bonus starts 0.9 s past a second
  tap(kClose);
  EXPECT_FALSE(wheel().IsActive());
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.3f);
  EXPECT_NEAR(income(), before * 1.3, 1e-3 * before);
  EXPECT_EQ(label(kPercent).text, "x1.3") << "in the form of the wheel's own segments";
  EXPECT_TRUE(shown(kPercent));
  EXPECT_TRUE(shown(kTimer));
  EXPECT_FALSE(wheelButtonReady());
  EXPECT_FLOAT_EQ(h.prefs.getFloat(PrefKeys::BONUS_WHEEL_FACTOR, 0), 1.3f);
  // The stored text keeps the percent form although the badge shows the factor.
  EXPECT_EQ(h.prefs.getString(PrefKeys::BONUS_WHEEL_TEXT, ""), "30 %");
  EXPECT_EQ(h.prefs.getInt(PrefKeys::BONUS_WHEEL_MINUTE, -1), h.clock.now().minute);
  e.frame(kFrame);
  EXPECT_EQ(label(kTimer).text, "00:05:00");

  // 241 of the 300 seconds are gone, so 59 remain.
  h.clock.advance(241);
  e.frame(kFrame);
  EXPECT_EQ(label(kTimer).text, "00:00:59");
  h.clock.advance(59);
  e.frame(kFrame);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.3f) << "300 whole seconds still count";
  h.clock.advanceMilliseconds(999);
  e.frame(kFrame);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.3f) << "300.999 s are 300 whole seconds";
  // This millisecond completes the 301st second, the first whole count above 300.
  h.clock.advanceMilliseconds(1);
  e.frame(kFrame);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
  EXPECT_NEAR(income(), before, 1e-3 * before);
  EXPECT_TRUE(wheelButtonReady());
  EXPECT_FALSE(shown(kPercent));
  EXPECT_FALSE(shown(kTimer));
}

TEST_F(WheelTest, PauseWindowAppliesAStoppedSpin) {
  spinTo(-190.2f);  // segment 11
  // Opening the pause window closes a wheel at rest, and this close applies the segment like any
  // other.
  pause().OpenWindow();
  EXPECT_FALSE(wheel().IsActive());
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.2f);
}

TEST_F(WheelTest, ARunningBonusComesBackWithTheZoo) {
  spinTo(-180);  // segment 10
  tap(kClose);
  h.clock.advance(100);
  e.loadScene("MainMenu");
  e.frame(kFrame);
  // The statics would still hold the running bonus, so they are cleared; what comes back can then
  // only come from the preferences.
  Defines::fWheelBonusMultiplicator = 1;
  Defines::_dt = engine::DateTime::minValue();  // as after a restart
  loadZoo(kZoo);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.1f);
  EXPECT_FALSE(wheelButtonReady());
  EXPECT_TRUE(shown(kPercent));
  EXPECT_EQ(label(kPercent).text, "x1.1");
  e.frame(kFrame);
  // 300 s less the 100 s that passed leave 3:20; the time spent outside the zoo counts too.
  EXPECT_EQ(label(kTimer).text, "00:03:20");
}

TEST_F(WheelTest, AnExpiredBonusIsShownAtStartAndEndedOnTheFirstFrame) {
  spinTo(-36);
  tap(kClose);
  h.clock.advance(3600);
  Defines::fWheelBonusMultiplicator = 1;
  Defines::_dt = engine::DateTime::minValue();
  // The active zoo and its layout are set by hand ahead of the scene, so that the frame below is
  // the first one after loading it.
  Defines::iActiveZoo = kZoo;
  Defines::iTileType = Defines::ZooLayout(kZoo);
  e.loadScene("Game");
  // The start sequence applies the stored bonus; the countdown of the same frame ends it.
  e.frame(0);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
  EXPECT_TRUE(wheelButtonReady());
  EXPECT_FALSE(shown(kPercent));
  EXPECT_FALSE(shown(kTimer));
}

TEST_F(WheelTest, AClockMovedFarForwardEndsTheBonus) {
  spinTo(-36);
  tap(kClose);
  // About 3.15 billion seconds, more than a 32-bit integer holds, so the product is computed as
  // long long.
  h.clock.advance(100LL * 365 * 24 * 3600);
  e.frame(kFrame);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
  EXPECT_TRUE(wheelButtonReady());
}

struct ClockChange {
  const char* name;
  bool afterTheEnd;  // moved after the bonus ended (else while it runs)
  int64_t seconds;   // the clock moved by
  bool restart;      // then the zoo is entered again, as a later start does
};

// The bonus time left is never more than 300 s and never comes back: a clock set back while a
// bonus runs ends it (the time it had left cannot be known), and one set back after it ended,
// even to within the bonus's five minutes, brings nothing back, in this run or the next.
TEST_F(WheelTest, AClockSetBackNeverLengthensOrBringsBackABonus) {
  // A plain subtraction would go wrong in these rows: 600 s back gives 300 + 600 = 900 s left, and
  // 200 s back from second 301 lands on second 101, with 199 s apparently left.
  const ClockChange changes[] = {
      {"ten minutes back while it runs", false, -600, false},
      {"ten minutes back while it runs, then a restart", false, -600, true},
      {"back into its five minutes after it ended", true, -200, true},
      {"a year back after it ended", true, -365LL * 86400, true},
  };
  for (const ClockChange& c : changes) {
    SCOPED_TRACE(c.name);
    // The clock is not reset between rows; each row counts from the bonus it wins itself, which
    // requires that the row before left none running.
    loadZoo(kZoo);
    spinTo(-36);
    tap(kClose);
    ASSERT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.3f);
    if (c.afterTheEnd) {
      h.clock.advance(301);
      // The end has to be noticed by a frame before the clock moves back; only then is there an
      // ended bonus to bring back.
      e.frame(kFrame);
      ASSERT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
    }
    h.clock.advance(c.seconds);
    // No frame runs between the clock change and this load, so in a restart row the load is the
    // first to meet the changed clock.
    if (c.restart) loadZoo(kZoo);
    e.frame(kFrame);
    EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
    EXPECT_TRUE(wheelButtonReady()) << "a spin is available";
    EXPECT_FALSE(shown(kTimer));
  }
}

// A bonus start stored by a version that wrote local time (no "bwUTC") is read as local time,
// so the bonus keeps the time it had left across the upgrade, east or west of Greenwich.
TEST_F(WheelTest, ABonusStartWrittenInLocalTimeKeepsItsTimeLeft) {
  for (const int64_t offset : {2 * 3600, -5 * 3600}) {
    SCOPED_TRACE(offset);
    h.clock.setUtcOffset(offset);
    // The clock gives UTC; adding the offset makes it local time, and the bonus began 100 s ago.
    // Taken for UTC, the start would lie 7100 s ahead at +2 hours and 18100 s back at -5 hours, so
    // either sign would lose the 200 s left.
    const engine::DateTime local = h.clock.now().plusSeconds(offset - 100);
    // The missing key is what marks the fields as local time. It is deleted in each round, as a
    // bonus handled in the round before may have written it.
    h.prefs.deleteKey(PrefKeys::BONUS_WHEEL_UTC);
    const std::pair<const char*, int> fields[] = {
        {PrefKeys::BONUS_WHEEL_YEAR, local.year},     {PrefKeys::BONUS_WHEEL_MONTH, local.month},
        {PrefKeys::BONUS_WHEEL_DAY, local.day},       {PrefKeys::BONUS_WHEEL_HOUR, local.hour},
        {PrefKeys::BONUS_WHEEL_MINUTE, local.minute}, {PrefKeys::BONUS_WHEEL_SECOND, local.second}};
    for (const auto& [key, value] : fields) h.prefs.setInt(key, value);
    h.prefs.setFloat(PrefKeys::BONUS_WHEEL_FACTOR, 1.5f);

    loadZoo(kZoo);
    e.frame(kFrame);

    EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1.5f);
    EXPECT_EQ(label(kTimer).text, "00:03:20");
  }
}

struct StoredBonus {
  const char* name;
  int year, month, day, hour, minute, second;
  float factor;
};

void PrintTo(const StoredBonus& b, std::ostream* os) {
  *os << b.name;
}

// Comparisons with NaN are false, so a test for "below 1 or above 2" would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each row spoils one value and keeps the others plausible, so a failure points at the check for
// that value. Factors from 1 to 2 are the accepted range.
const StoredBonus kBadBonuses[] = {
    {"MonthThirteen", 2026, 13, 1, 12, 0, 0, 1.5f},
    {"DayZero", 2026, 1, 0, 12, 0, 0, 1.5f},
    {"YearZero", 0, 1, 1, 12, 0, 0, 1.5f},
    {"YearTooLarge", 99999, 1, 1, 12, 0, 0, 1.5f},
    {"SecondSixtyOne", 2026, 1, 1, 12, 0, 61, 1.5f},
    {"FactorBelowOne", 2026, 1, 1, 12, 0, 0, 0.5f},
    {"FactorAboveTwo", 2026, 1, 1, 12, 0, 0, 2.5f},
    {"FactorNotANumber", 2026, 1, 1, 12, 0, 0, kNaN},
};

// Built on RewardsTest and not on WheelTest, whose constructor loads the zoo before a test could
// store its damaged values.
class DamagedBonus : public RewardsTest, public ::testing::WithParamInterface<StoredBonus> {};

TEST_P(DamagedBonus, CountsAsNoBonus) {
  const StoredBonus& b = GetParam();
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_YEAR, b.year);
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_MONTH, b.month);
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_DAY, b.day);
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_HOUR, b.hour);
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_MINUTE, b.minute);
  h.prefs.setInt(PrefKeys::BONUS_WHEEL_SECOND, b.second);
  h.prefs.setFloat(PrefKeys::BONUS_WHEEL_FACTOR, b.factor);
  h.prefs.setString(PrefKeys::BONUS_WHEEL_TEXT, "50 %");
  BuildPenguin(kZoo, 600);
  loadZoo(kZoo);
  frames(2);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
  // The smallest date stands for "no bonus start", so the countdown has nothing to work on.
  EXPECT_TRUE(Defines::_dt == engine::DateTime::minValue());
  // The income is the habitat's plain 600 a minute; a damaged factor must not reach the earnings.
  EXPECT_NEAR(Value(Defines::nbGainPerMinute), 600, 1e-3);
  EXPECT_FALSE(shown(kPercent));
  EXPECT_TRUE(h.log.contains("lucky wheel"));
  tap(kWheelButton);
  EXPECT_TRUE(wheel().IsActive()) << "a spin is available";
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedBonus, ::testing::ValuesIn(kBadBonuses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
