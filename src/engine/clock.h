#pragma once
#include <cstdint>

namespace engine {

// A local calendar date and time of day, as the game stores it.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;

  // True for a real calendar date with a time of day (years 1..9999, no leap seconds).
  bool isValid() const;
  // Seconds since 0001-01-01 00:00:00; only meaningful for valid dates.
  int64_t toSeconds() const;
  static DateTime fromSeconds(int64_t seconds);
  DateTime plusSeconds(int64_t seconds) const { return fromSeconds(toSeconds() + seconds); }

  static DateTime minValue() { return {}; }
};

// The wall clock. The system clock serves the real game; tests and scripts use ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start = {2026, 1, 1, 12, 0, 0}) : now_(start) {}
  DateTime now() const override { return now_; }
  void set(DateTime t) { now_ = t; }
  void advance(int64_t seconds) { now_ = now_.plusSeconds(seconds); }

 private:
  DateTime now_;
};

// Another clock moved by a fixed number of seconds (a script's clock jumps over the real clock).
class ShiftedClock : public Clock {
 public:
  explicit ShiftedClock(const Clock& base) : base_(base) {}
  DateTime now() const override { return base_.now().plusSeconds(shift_); }
  void shift(int64_t seconds) { shift_ += seconds; }

 private:
  const Clock& base_;
  int64_t shift_ = 0;
};

}  // namespace engine
