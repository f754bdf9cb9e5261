#pragma once
#include <cstdint>

#include "core/numbers.h"
#include "core/statistics.h"
#include "engine/clock.h"

// Counts the player's history into the statistics records as the game goes, of all seasons and
// of this one: each count is a few additions in memory; the records reach their files through
// Defines::SaveStatistics. Each count tells the achievements which kinds of progress moved.
// The research bought is counted once its level and effects are in place.
struct Tally {
  static Statistics record;
  static Statistics season;  // since this season began ("game began": its first day)

  static void Earned(const Numbers& amount);
  static void Tap();
  static void LevelsBought(int fromLevel, int toLevel);
  static void ResearchBought();
  static void ZooCompleted();
  static void WheelWon(float factor);
  static void Away(int64_t seconds, const Numbers& paid);
  // Seconds of play, in zoo 0..5 or on the map (any other zoo).
  static void Played(int seconds, int zoo);
  // The day the game began, unless it is known already.
  static void Began(const engine::DateTime& today);
};
