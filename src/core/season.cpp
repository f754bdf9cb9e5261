/*
 * Closes a season and opens the next, turning stars into a higher multiplier and the season number
 * into longer paid absence. Finish fills the newest finale row while the zoos and Tally::season
 * still hold the season's values; StartNext then adds that row's stars and clears both. Finished
 * compares that row's season with the current one, so a repeated Finish or an early StartNext does
 * nothing.
 */
#include "core/season.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/numbers.h"
#include "core/save_store.h"
#include "core/tally.h"
#include "engine/clock.h"

SeasonRecord Season::record;

namespace {

int TopHabitats() {
  int count = 0;
  for (const auto& zoo : Defines::data.iZooData2)
    count += static_cast<int>(std::count(zoo.begin(), zoo.end(), Defines::MAX_LEVEL));
  return count;
}

int ResearchLevels() {
  int sum = 0;
  for (const auto& zoo : Defines::data.iBonusLevels)
    for (const int level : zoo) sum += level;
  return sum;
}

// The shared state of a zoo not yet entered, as a new install has it.
void BeginEveryZoo() {
  Defines::data = GameData{};
  Defines::lvlData = LevelData{};
  // Set apart from the two records above, so that the old season's money, income and bonuses do
  // not carry over.
  Defines::iActiveZoo = 0;
  Defines::iTileType = {};
  Defines::_nbTotalCoins = Numbers(core::kStartMoney, 0, 2);
  Defines::nbGainPerMinute = Numbers(0, 0, 2);
  Defines::fBonusMultipliers.fill(1.0f);
  Defines::nbBonusBaseCost = Defines::nbDefaultCost;
}

}  // namespace

float Season::MultiplierOf(int stars) {
  return stars <= 0 ? 1.0f : 1.0f + kStarValue * static_cast<float>(stars);
}

void Season::Raise(Numbers& earnings) {
  if (const float m = Multiplier(); m != 1.0f) earnings.Mul(m, true);
}

void Season::Unraise(Numbers& earnings) {
  // Gives back the amount before Raise only while iStars is unchanged, as the factor is worked out
  // anew on each call.
  if (const float m = Multiplier(); m != 1.0f) earnings.Div(m, true);
}

int Season::AwayCapSeconds(int researchCapSeconds) {
  const int64_t extra = int64_t{std::max(record.iSeason - 1, 0)} * kExtraAwayPerSeason;
  // Season 3 with a research cap of 7200 gives 7200 + 2 * 1800 = 10800. A research cap already
  // above kLongestAway is kept, not cut.
  return static_cast<int>(std::min<int64_t>(int64_t{researchCapSeconds} + extra,
                                            std::max(researchCapSeconds, kLongestAway)));
}

int Season::StarsOf(const AmountPair& earned, int achievements) {
  int stars = std::max(achievements, 0) * kStarsPerAchievement;
  if (earned[0] > 0) {
    // The pair is a number and its power of ten: {2.5, 13} gives floor(0.40 + 13) = 13, so 2
    // stars. The check above keeps zero out of the logarithm.
    const double powers =
        std::floor(std::log10(static_cast<double>(earned[0])) + static_cast<double>(earned[1]));
    // Limited before the cast, since a double too large for int has no defined conversion.
    if (powers > kStarlessExponent)
      stars += static_cast<int>(std::min(powers, 1e6)) - kStarlessExponent;
  }
  return stars;
}

bool Season::Finished() {
  return record.iFinales[0][core::kFinaleSeason] == record.iSeason;
}

const Season::Finale& Season::LastFinale() {
  return record.iFinales[0];
}

const AmountPair& Season::LastFinaleEarned() {
  return record.fFinaleEarned[0];
}

void Season::Finish(int achievementsEarned) {
  if (Finished()) return;
  const int achievements = std::max(achievementsEarned - record.iAchievementsAtStart, 0);
  const Statistics& s = Tally::season;
  // The oldest finale drops off the end. Row 0 still holds the previous finale's values, so every
  // column must be written below.
  std::shift_right(record.iFinales.begin(), record.iFinales.end(), 1);
  std::shift_right(record.fFinaleEarned.begin(), record.fFinaleEarned.end(), 1);
  Finale& finale = record.iFinales[0];
  finale[core::kFinaleSeason] = record.iSeason;
  finale[core::kFinaleSeconds] = s.iSecondsPlayed;
  finale[core::kFinaleTaps] = s.iTaps;
  finale[core::kFinaleSpins] = s.iWheelSpins;
  finale[core::kFinaleTopHabitats] = TopHabitats();
  finale[core::kFinaleResearch] = ResearchLevels();
  finale[core::kFinaleAchievements] = achievements;
  finale[core::kFinaleStars] = StarsOf(s.fMoneyEarned, achievements);
  record.fFinaleEarned[0] = s.fMoneyEarned;
  Defines::SaveSeason();
}

void Season::StartNext(int achievementsEarned, const engine::DateTime& today) {
  if (!Finished()) return;
  record.iStars += LastFinale()[core::kFinaleStars];
  // From here Finished is false, so the stars cannot be added twice.
  record.iSeason += 1;
  // Finish subtracts this, so achievements earned up to now bring no star in the new season.
  record.iAchievementsAtStart = achievementsEarned;
  BeginEveryZoo();
  Tally::season = Statistics{};
  Tally::season.iGameBegan = {today.year, today.month, today.day};
  // One commit: a kill at any moment leaves the whole old season or the whole new one.
  if (core::SaveStore* saves = Defines::Saves())
    saves->saveTogether({core::kGameDataFile, core::kLevelDataFile, core::kStatisticsFile,
                         core::kSeasonStatisticsFile, core::kSeasonFile});
}
