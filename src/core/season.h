#pragma once
#include "core/season_record.h"

class Numbers;

// The season in play and the stars it was started with: every zoo begins again each season,
// and the stars of the seasons finished before raise the habitats' earnings and the offline
// pay (not the tap gain). The record reaches its file through Defines::SaveSeason.
struct Season {
  static SeasonRecord record;

  // 1 for the first season.
  static int Number() { return record.iSeason; }
  // The stars in force: those of every season finished before this one.
  static int Stars() { return record.iStars; }
  // The factor of the habitats' earnings and the offline pay: exactly 1 without stars, so a
  // first season multiplies nothing.
  static float Multiplier() { return MultiplierOf(record.iStars); }
  static float MultiplierOf(int stars);
  // An amount of the habitats' earnings times the multiplier, and back to the amount before it
  // (the tap gain's share of the income); neither touches the amount in a first season.
  static void Raise(Numbers& earnings);
  static void Unraise(Numbers& earnings);
  // The seconds of absence the offline pay covers in this season, given the research's cap:
  // kExtraAwayPerSeason more each season after the first, up to kLongestAway.
  static int AwayCapSeconds(int researchCapSeconds);

  static constexpr float kStarValue = 0.1f;  // each star adds this to the multiplier
  static constexpr int kExtraAwayPerSeason = 30 * 60;
  static constexpr int kLongestAway = 12 * 3600;
};
