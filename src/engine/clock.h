#pragma once
#include <cstdint>

namespace engine {

// A calendar date and time of day. The clocks give it in UTC and keep the milliseconds, so that
// spans of time are exact; the game stores its stamps to the second.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int millisecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;

  // True for a real calendar date with a time of day (years 1..9999, no leap seconds).
  bool isValid() const;
  // Whole seconds since 0001-01-01 00:00:00; only meaningful for valid dates.
  int64_t toSeconds() const;
  static DateTime fromSeconds(int64_t seconds);
  DateTime plusMilliseconds(int64_t milliseconds) const;
  DateTime plusSeconds(int64_t seconds) const { return plusMilliseconds(seconds * 1000); }
  // The time from `earlier` to this one, in seconds with the milliseconds.
  double secondsSince(const DateTime& earlier) const;

  static DateTime minValue() { return {}; }
};

// The wall clock, in UTC, so that a span between two stamps does not change with the time zone
// or daylight saving time. The system clock serves the real game; tests and scripts use
// ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // The UTC moment of a date and time read on this clock's local time (stamps written before
  // stamps were kept in UTC); as it is when the date is not a real local time.
  virtual DateTime utcOfLocal(const DateTime& local) const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
  DateTime utcOfLocal(const DateTime& local) const override;
};

// A clock moved by hand, with a time zone that is a fixed offset from UTC.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start = {2026, 1, 1, 12, 0, 0}) : now_(start) {}
  DateTime now() const override { return now_; }
  DateTime utcOfLocal(const DateTime& local) const override {
    return local.plusSeconds(-utcOffset_);
  }
  // Local time is UTC plus this many seconds (negative west of Greenwich).
  void setUtcOffset(int64_t seconds) { utcOffset_ = seconds; }
  void set(DateTime t) { now_ = t; }
  void advance(int64_t seconds) { now_ = now_.plusSeconds(seconds); }
  void advanceMilliseconds(int64_t milliseconds) { now_ = now_.plusMilliseconds(milliseconds); }
  // Moves on by a frame's time; what is below a millisecond is carried to the next frame.
  void passFrame(double seconds);

 private:
  DateTime now_;
  double carriedMilliseconds_ = 0;
  int64_t utcOffset_ = 0;
};

// Another clock moved by a fixed number of seconds (a script's clock jumps over the real clock).
class ShiftedClock : public Clock {
 public:
  explicit ShiftedClock(const Clock& base) : base_(base) {}
  DateTime now() const override { return base_.now().plusSeconds(shift_); }
  DateTime utcOfLocal(const DateTime& local) const override { return base_.utcOfLocal(local); }
  void shift(int64_t seconds) { shift_ += seconds; }

 private:
  const Clock& base_;
  int64_t shift_ = 0;
};

}  // namespace engine
