// Moving a date by milliseconds carries into seconds, days and years both ways, and spans of
// time keep the milliseconds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/clock.h"
#include "portable.h"

namespace {

using engine::DateTime;

struct Move {
  const char* name;
  DateTime from;
  int64_t milliseconds;
  DateTime to;
};

class ClockMoveTest : public ::testing::TestWithParam<Move> {};

TEST_P(ClockMoveTest, LandsOnTheRightDateAndSpansTheExactTime) {
  const Move& m = GetParam();
  const DateTime moved = m.from.plusMilliseconds(m.milliseconds);
  EXPECT_EQ(moved, m.to);
  EXPECT_TRUE(moved.isValid());
  EXPECT_DOUBLE_EQ(moved.secondsSince(m.from), double(m.milliseconds) / 1000);
}

const Move kMoves[] = {
    {"WithinASecond", {2026, 5, 1, 10, 0, 0, 100}, 850, {2026, 5, 1, 10, 0, 0, 950}},
    {"IntoTheNextSecond", {2026, 5, 1, 10, 0, 0, 900}, 101, {2026, 5, 1, 10, 0, 1, 1}},
    {"BackIntoThePreviousSecond", {2026, 5, 1, 10, 0, 0, 100}, -101, {2026, 5, 1, 9, 59, 59, 999}},
    {"OverNewYear", {2026, 12, 31, 23, 59, 59, 500}, 600, {2027, 1, 1, 0, 0, 0, 100}},
    {"BackOverNewYear", {2027, 1, 1, 0, 0, 0, 0}, -1, {2026, 12, 31, 23, 59, 59, 999}},
};

INSTANTIATE_TEST_SUITE_P(Moves, ClockMoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames of 1/60 s are not whole milliseconds: the rest is carried, so a second of frames moves
// the clock by exactly one second.
TEST(ManualClockTest, FramesCarryTheirFractionsOfAMillisecond) {
  engine::ManualClock clock({2026, 1, 1, 12, 0, 0});
  for (int i = 0; i < 60; ++i) clock.passFrame(1.0 / 60);
  EXPECT_EQ(clock.now(), (DateTime{2026, 1, 1, 12, 0, 1, 0}));
}

// The system clock reads UTC, and a local date and time (as stamps were once written) converts
// with the zone's daylight saving time of that date.
TEST(SystemClockTest, ReadsUtcAndConvertsLocalTimesOfTheZone) {
  const char* before = std::getenv("TZ");
  const std::string kept = before ? before : "";
  portable::SetVariable("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  ::tzset();
  const engine::SystemClock clock;
  EXPECT_EQ(clock.utcOfLocal({2026, 7, 1, 14, 0, 0}), (DateTime{2026, 7, 1, 12, 0, 0}));
  EXPECT_EQ(clock.utcOfLocal({2026, 1, 1, 0, 30, 0}), (DateTime{2025, 12, 31, 23, 30, 0}));
  const std::time_t t = std::time(nullptr);
  const std::tm utc = portable::UtcOf(t);
  const DateTime now = clock.now();
  EXPECT_LE(std::abs(now.secondsSince({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                       utc.tm_min, utc.tm_sec})),
            2.0);
  if (before)
    portable::SetVariable("TZ", kept);
  else
    portable::UnsetVariable("TZ");
  ::tzset();
}

}  // namespace
