/*
 * Awards achievements by comparing measured progress with the targets in the table. Notice takes
 * one kind, works out its progress from the running tally, the zoo records or the season, and has
 * Earn date each entry reached and queue its index as a toast. TakeToast later hands these out in
 * the order earned. The earned dates and the toast queue are shared static state, and nothing is
 * awarded until UseClock has supplied a clock.
 */
#include "core/achievements.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/clock.h"

EarnedAchievements Achievements::record;

namespace {

using achievements::Kind;

// Not owned, so it must outlive its use here. While it is null, Notice awards nothing.
const engine::Clock* datingClock = nullptr;
std::deque<int> toasts;

// The power of ten of an amount pair: 6 for 1M to 9.99M.
int64_t PowerOfTen(const AmountPair& amount) {
  // Zero has no logarithm; the negated test also turns away NaN.
  if (!(amount[0] > 0)) return 0;
  // The first part may be 10 or more: {250, 6} gives 6 + 2 = 8.
  return static_cast<int64_t>(amount[1] + std::floor(std::log10(amount[0])));
}

int64_t HabitatsAtTop() {
  int64_t count = 0;
  for (const auto& zoo : Defines::data.iZooData2)
    for (const int level : zoo) count += level >= Defines::MAX_LEVEL ? 1 : 0;
  return count;
}

int64_t BestLevel() {
  int best = 0;
  for (const auto& zoo : Defines::data.iZooData2)
    for (const int level : zoo) best = std::max(best, level);
  return best;
}

int64_t ResearchItemsAtTop() {
  int64_t count = 0;
  for (const auto& zoo : Defines::data.iBonusLevels)
    for (size_t item = 0; item < zoo.size(); ++item)
      count += zoo[item] >= Defines::iMaxBonus[item] ? 1 : 0;
  return count;
}

int64_t MostStandsOpen() {
  int most = 0;
  for (const auto& zoo : Defines::data.iStandActive)
    most = std::max(most, std::accumulate(zoo.begin(), zoo.end(), 0));
  return most;
}

// Needs a clock and an index within the table; Notice ensures both. Saving is left to the caller,
// so several awards share one write.
void Earn(int index) {
  const engine::DateTime today = datingClock->now();
  Achievements::record.iEarnedOn[static_cast<size_t>(index)] = {today.year, today.month, today.day};
  toasts.push_back(index);
}

}  // namespace

void Achievements::UseClock(const engine::Clock* c) {
  datingClock = c;
}

int64_t Achievements::Progress(Kind kind) {
  const Statistics& s = Tally::record;
  switch (kind) {
    case Kind::HabitatsBuilt:
      return s.iHabitatsBuilt;
    case Kind::BestLevel:
      return BestLevel();
    case Kind::HabitatsAtTop:
      return HabitatsAtTop();
    case Kind::LevelsBought:
      return s.iLevelsBought;
    case Kind::ZoosCompleted:
      return s.iZoosCompleted;
    case Kind::MoneyEarned:
      return PowerOfTen(s.fMoneyEarned);
    case Kind::ResearchBought:
      return s.iResearchBought;
    case Kind::ResearchMaxed:
      return ResearchItemsAtTop();
    case Kind::Taps:
      return s.iTaps;
    case Kind::WheelSpins:
      return s.iWheelSpins;
    case Kind::BestWheelPrize:
      // Rounded, since a fractional factor times ten can land just under the whole number and
      // truncation would lose a tenth.
      return std::lround(s.fBestWheelFactor * 10);
    case Kind::StandsOpen:
      return MostStandsOpen();
    case Kind::MostVisitors:
      return *std::max_element(Defines::data.iPeoplePerZoo.begin(),
                               Defines::data.iPeoplePerZoo.end());
    case Kind::LongestAway:
      return s.iLongestAwaySeconds;
    case Kind::TimePlayed:
      return s.iSecondsPlayed;
    case Kind::Season:
      return Season::Number();
  }
  return 0;
}

// One call can earn several entries: a best level of 100 passes the targets 10, 25 and 100
// together, with a single save. Entries already earned are skipped and keep their first date.
void Achievements::Notice(Kind kind) {
  if (!datingClock) return;
  int64_t progress = -1;  // worked out once an entry of the kind is still to earn
  bool earned = false;
  for (int i = 0; i < achievements::kCount; ++i) {
    const achievements::Achievement& a = achievements::table::kAll[i];
    if (a.kind != kind || IsEarned(i)) continue;
    if (progress < 0) progress = Progress(kind);
    if (progress < a.target) continue;
    Earn(i);
    earned = true;
  }
  if (earned) Defines::SaveAchievements();
}

void Achievements::NoticeAll() {
  for (int kind = 0; kind < achievements::kKindCount; ++kind) Notice(static_cast<Kind>(kind));
}

bool Achievements::IsEarned(int index) {
  return index >= 0 && index < achievements::kCount &&
         record.iEarnedOn[static_cast<size_t>(index)][0] != 0;
}

int Achievements::EarnedCount() {
  int count = 0;
  for (int i = 0; i < achievements::kCount; ++i) count += IsEarned(i) ? 1 : 0;
  return count;
}

std::vector<std::string> Achievements::EarnedIds() {
  std::vector<std::string> ids;
  for (int i = 0; i < achievements::kCount; ++i)
    if (IsEarned(i)) ids.emplace_back(achievements::table::kAll[i].id);
  return ids;
}

int Achievements::TakeToast() {
  if (toasts.empty()) return -1;
  const int index = toasts.front();
  toasts.pop_front();
  return index;
}

int Achievements::ToastsWaiting() {
  return static_cast<int>(toasts.size());
}

// Toasts go too, or TakeToast would announce achievements no longer in the record. Nothing is
// saved here.
void Achievements::Reset() {
  record = EarnedAchievements{};
  toasts.clear();
}
