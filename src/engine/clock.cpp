/*
 * Turns calendar dates into one running count of seconds and back, and does the clocks' arithmetic
 * on that count. Adding time converts a date to seconds, adds, and converts back, so month ends
 * and leap years need no case of their own there. The system clock and the manual clock stepped by
 * frames both move their dates this way. Where a count may be negative, the rounding is made to go
 * down, since C++ division cuts toward zero.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 to the given date (proleptic Gregorian calendar).
int64_t daysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day comes last. 1970-01-01 becomes year 1969, day 306 of it, and the result is 719162.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 306: 0000-03-01 to 0001-01-01
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The last term matters only on day 146096, the leap day that closes 400 years: without it the
  // year would come out as 400, not 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The start of the system's time, which counts seconds without leap seconds from there.
constexpr DateTime kUnixEpoch{1970, 1, 1};

}  // namespace

bool DateTime::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int64_t DateTime::toSeconds() const {
  return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromSeconds(int64_t s) {
  int64_t days = s / 86400, rest = s % 86400;
  // The remainder takes the sign of s: -1 gives day 0 and rest -1, which becomes day -1 and 86399,
  // or 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  DateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

DateTime DateTime::plusMilliseconds(int64_t milliseconds) const {
  int64_t total = millisecond + milliseconds;
  int64_t seconds = total / 1000;
  int64_t rest = total % 1000;
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  DateTime t = fromSeconds(toSeconds() + seconds);
  t.millisecond = static_cast<int>(rest);
  return t;
}

double DateTime::secondsSince(const DateTime& earlier) const {
  return static_cast<double>(toSeconds() - earlier.toSeconds()) +
         (millisecond - earlier.millisecond) / 1000.0;
}

void ManualClock::passFrame(double seconds) {
  // The fraction stays for the next frame: two frames of 0.0625 s move the clock by 62 and then 63
  // ms, 125 in all.
  carriedMilliseconds_ += seconds * 1000;
  const double whole = std::floor(carriedMilliseconds_);
  carriedMilliseconds_ -= whole;
  advanceMilliseconds(static_cast<int64_t>(whole));
}

DateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return kUnixEpoch.plusMilliseconds(sinceEpoch.count());
}

DateTime SystemClock::utcOfLocal(const DateTime& local) const {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  fields.tm_isdst = -1;  // whether daylight saving time applied on that date, the zone says
  const std::time_t t = std::mktime(&fields);
  if (t == static_cast<std::time_t>(-1)) return local;
  DateTime utc = kUnixEpoch.plusSeconds(static_cast<int64_t>(t));
  // time_t carries whole seconds here, so the milliseconds are put back by hand.
  utc.millisecond = local.millisecond;
  return utc;
}

}  // namespace engine
