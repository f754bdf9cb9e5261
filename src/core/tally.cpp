/*
 * Adds each event of play to two statistics records, one for all seasons and one for the current
 * season, then notifies the achievements. Both applies the same change to each record, and Notice
 * comes after it, so whatever it reads there is already up to date. Began only dates the records
 * and notifies nobody.
 */
#include "core/tally.h"

#include <algorithm>
#include <climits>

#include "core/achievements.h"
#include "core/defines_state.h"

Statistics Tally::record;
Statistics Tally::season;

namespace {

using achievements::Kind;

void AddTo(int& counter, int64_t amount) {
  // Summed in 64 bits so that the addition cannot overflow before the clamp: 2147483640 + 100
  // stops at 2147483647.
  counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, 0, INT_MAX));
}

// Counts into all seasons' record and this season's alike.
template <typename Count>
void Both(const Count& count) {
  // The function runs once per record and must work from its argument alone: a best value of this
  // season may be below the best of all seasons.
  count(Tally::record);
  count(Tally::season);
}

}  // namespace

void Tally::Earned(const Numbers& amount) {
  if (amount.GetBaseVal() <= 0) return;
  Both([&amount](Statistics& r) {
    Numbers total = Defines::FromPair(r.fMoneyEarned);
    total.Add(amount);
    r.fMoneyEarned = Defines::ToPair(total);
  });
  Achievements::Notice(Kind::MoneyEarned);
}

void Tally::Tap() {
  Both([](Statistics& r) { AddTo(r.iTaps, 1); });
  Achievements::Notice(Kind::Taps);
}

void Tally::LevelsBought(int fromLevel, int toLevel) {
  Both([=](Statistics& r) {
    AddTo(r.iLevelsBought, toLevel - fromLevel);
    // Going from 0 to 25 counts 25 levels and one habitat built; from 25 to 50, only the levels.
    if (fromLevel == 0 && toLevel > 0) AddTo(r.iHabitatsBuilt, 1);
  });
  for (const Kind kind :
       {Kind::HabitatsBuilt, Kind::LevelsBought, Kind::BestLevel, Kind::HabitatsAtTop})
    Achievements::Notice(kind);
}

void Tally::ResearchBought() {
  Both([](Statistics& r) { AddTo(r.iResearchBought, 1); });
  for (const Kind kind :
       {Kind::ResearchBought, Kind::ResearchMaxed, Kind::StandsOpen, Kind::MostVisitors})
    Achievements::Notice(kind);
}

void Tally::ZooCompleted() {
  Both([](Statistics& r) { AddTo(r.iZoosCompleted, 1); });
  Achievements::Notice(Kind::ZoosCompleted);
}

void Tally::WheelWon(float factor) {
  Both([factor](Statistics& r) {
    AddTo(r.iWheelSpins, 1);
    r.fBestWheelFactor = std::max(r.fBestWheelFactor, factor);
  });
  Achievements::Notice(Kind::WheelSpins);
  Achievements::Notice(Kind::BestWheelPrize);
}

void Tally::Away(int64_t seconds, const Numbers& paid) {
  Both([&](Statistics& r) {
    // The old record is the lower bound, so a shorter absence leaves it: 3600 against 7200 stays
    // 7200. The highest pay is compared separately and may come from another absence.
    r.iLongestAwaySeconds =
        static_cast<int>(std::clamp<int64_t>(seconds, r.iLongestAwaySeconds, INT_MAX));
    const Numbers most = Defines::FromPair(r.fMostPaidAway);
    if (!most.IsGreater(paid)) r.fMostPaidAway = Defines::ToPair(paid);
  });
  Achievements::Notice(Kind::LongestAway);
}

void Tally::Played(int seconds, int zoo) {
  Both([=](Statistics& r) {
    AddTo(r.iSecondsPlayed, seconds);
    // Time outside the zoos counts in the total only, so the zoos' seconds may add up to less.
    if (zoo >= 0 && zoo < core::kZooCount)
      AddTo(r.iSecondsPerZoo[static_cast<size_t>(zoo)], seconds);
  });
  Achievements::Notice(Kind::TimePlayed);
}

void Tally::Began(const engine::DateTime& today) {
  Both([&today](Statistics& r) {
    // Checked per record, so a day StartNext has set for the season stays.
    if (r.iGameBegan[0] == 0) r.iGameBegan = {today.year, today.month, today.day};
  });
}
