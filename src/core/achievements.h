#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/achievement_record.h"

namespace engine {
class Clock;
}

// Earns the achievements where the counts they wait for change: Tally and the purchases tell
// it which kind of progress moved, and only the entries of that kind are looked at. An
// achievement earned is dated, saved (Defines::SaveAchievements) and queued for its toast; it
// pays nothing.
struct Achievements {
  static EarnedAchievements record;

  // The clock that dates what is earned; without one nothing is earned.
  static void UseClock(const engine::Clock* clock);
  // Earns every achievement of the kind whose target its progress has reached.
  static void Notice(achievements::Kind kind);
  // Notice for every kind: once the records are loaded, for what they already hold.
  static void NoticeAll();
  static int64_t Progress(achievements::Kind kind);

  static bool IsEarned(int index);
  static int EarnedCount();
  // The ids earned, in the table's order.
  static std::vector<std::string> EarnedIds();
  // The next achievement to show in a toast, in the order earned; -1 when none waits.
  static int TakeToast();
  static int ToastsWaiting();
  // Forgets the record and the toasts (a new game).
  static void Reset();
};
