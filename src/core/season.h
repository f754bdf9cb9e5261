#pragma once
#include <array>

#include "core/season_record.h"

class Numbers;
namespace engine {
struct DateTime;
}

// The season in play and the stars it was started with: every zoo begins again each season,
// and the stars of the seasons finished before raise the habitats' earnings and the offline
// pay (not the tap gain). The record reaches its file through Defines::SaveSeason.
struct Season {
  using Finale = std::array<int, core::kFinaleColumns>;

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

  // The stars a season earns: one for each power of ten of its earnings above
  // kStarlessExponent, and kStarsPerAchievement for each achievement earned in it.
  static int StarsOf(const AmountPair& earned, int achievements);

  // The last zoo's new-zoo purchase ends the season: its summary, with the stars it earned, is
  // kept as the newest finale. achievementsEarned: every achievement earned so far.
  static void Finish(int achievementsEarned);
  // Whether this season's finale was reached; its summary is then LastFinale().
  static bool Finished();
  static const Finale& LastFinale();
  static const AmountPair& LastFinaleEarned();
  // After the finale: the next season begins with the stars of this one added, every zoo as on
  // a new install (the first open, 500 in money, nothing built or researched) and this season's
  // statistics from `today`; the settings, the tutorials done, the statistics of all seasons
  // and the achievements stay. Does nothing before the finale. The records are written as one
  // commit.
  static void StartNext(int achievementsEarned, const engine::DateTime& today);

  static constexpr float kStarValue = 0.05f;  // each star adds this to the multiplier
  static constexpr int kStarlessExponent = 11;
  static constexpr int kStarsPerAchievement = 1;
  static constexpr int kExtraAwayPerSeason = 30 * 60;
  static constexpr int kLongestAway = 12 * 3600;
};
