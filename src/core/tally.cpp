#include "core/tally.h"

#include <algorithm>
#include <climits>

#include "core/achievements.h"
#include "core/defines_state.h"

Statistics Tally::record;

namespace {

using achievements::Kind;

void AddTo(int& counter, int64_t amount) {
  counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, 0, INT_MAX));
}

}  // namespace

void Tally::Earned(const Numbers& amount) {
  if (amount.GetBaseVal() <= 0) return;
  Numbers total = Defines::FromPair(record.fMoneyEarned);
  total.Add(amount);
  record.fMoneyEarned = Defines::ToPair(total);
  Achievements::Notice(Kind::MoneyEarned);
}

void Tally::Tap() {
  AddTo(record.iTaps, 1);
  Achievements::Notice(Kind::Taps);
}

void Tally::LevelsBought(int fromLevel, int toLevel) {
  AddTo(record.iLevelsBought, toLevel - fromLevel);
  if (fromLevel == 0 && toLevel > 0) AddTo(record.iHabitatsBuilt, 1);
  for (const Kind kind :
       {Kind::HabitatsBuilt, Kind::LevelsBought, Kind::BestLevel, Kind::HabitatsAtTop})
    Achievements::Notice(kind);
}

void Tally::ResearchBought() {
  AddTo(record.iResearchBought, 1);
  for (const Kind kind :
       {Kind::ResearchBought, Kind::ResearchMaxed, Kind::StandsOpen, Kind::MostVisitors})
    Achievements::Notice(kind);
}

void Tally::ZooCompleted() {
  AddTo(record.iZoosCompleted, 1);
  Achievements::Notice(Kind::ZoosCompleted);
}

void Tally::WheelWon(float factor) {
  AddTo(record.iWheelSpins, 1);
  record.fBestWheelFactor = std::max(record.fBestWheelFactor, factor);
  Achievements::Notice(Kind::WheelSpins);
  Achievements::Notice(Kind::BestWheelPrize);
}

void Tally::Away(int64_t seconds, const Numbers& paid) {
  record.iLongestAwaySeconds =
      static_cast<int>(std::clamp<int64_t>(seconds, record.iLongestAwaySeconds, INT_MAX));
  const Numbers most = Defines::FromPair(record.fMostPaidAway);
  if (!most.IsGreater(paid)) record.fMostPaidAway = Defines::ToPair(paid);
  Achievements::Notice(Kind::LongestAway);
}

void Tally::Played(int seconds, int zoo) {
  AddTo(record.iSecondsPlayed, seconds);
  if (zoo >= 0 && zoo < core::kZooCount)
    AddTo(record.iSecondsPerZoo[static_cast<size_t>(zoo)], seconds);
  Achievements::Notice(Kind::TimePlayed);
}

void Tally::Began(const engine::DateTime& today) {
  if (record.iGameBegan[0] == 0) record.iGameBegan = {today.year, today.month, today.day};
}
