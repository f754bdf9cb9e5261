/*
 * Fills the statistics page from one of two records, the current season's or the one over all
 * seasons. OpenWindow does all the filling, so it serves both to show the page and to refresh it
 * after ToggleSeason. The texts are a snapshot and do not follow the game while the page is open.
 */
#include "menus/statistics_window.h"

#include "core/achievements.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/object.h"
#include "menus/shown_values.h"
#include "text/button_text.h"
#include "text/lstring.h"

using namespace shown;

// The order here must match the rows of txtValues, since they are paired by index. With six zoos
// the count is 1 + 6 + 11 = 18, which is kRows.
std::vector<std::string> StatisticsWindow::Values(const Statistics& s) {
  std::vector<std::string> values{Duration(s.iSecondsPlayed)};
  for (const int seconds : s.iSecondsPerZoo) values.push_back(Duration(seconds));
  values.insert(values.end(),
                {Amount(s.fMoneyEarned), Count(s.iTaps), Count(s.iLevelsBought),
                 Count(s.iResearchBought), Count(s.iHabitatsBuilt), Count(s.iZoosCompleted),
                 Count(s.iWheelSpins), Factor(s.fBestWheelFactor), Duration(s.iLongestAwaySeconds),
                 Amount(s.fMostPaidAway), Day(s.iGameBegan)});
  return values;
}

void StatisticsWindow::ToggleSeason() {
  bThisSeason = !bThisSeason;
  OpenWindow();
}

void StatisticsWindow::OpenWindow() {
  const bool seasons = Season::Number() > 1;
  // In the first season the choice button is hidden, so the flag is reset; otherwise the page
  // could stay on the season's record with no way back.
  if (!seasons) bThisSeason = false;
  if (goWhich) goWhich->setActive(seasons);
  // The caption's own text component keeps it in the language chosen.
  if (auto* caption = txtWhich ? txtWhich->object().get<ButtonText>() : nullptr) {
    caption->strId = bThisSeason ? LString::THIS_SEASON : LString::ALL_SEASONS;
    caption->apply();
  }
  const std::vector<std::string> values = Values(bThisSeason ? Tally::season : Tally::record);
  // Stops at the shorter of the two lists and skips rows without a label.
  for (size_t i = 0; i < values.size() && i < txtValues.size(); ++i)
    if (txtValues[i]) txtValues[i]->text = values[i];
  if (txtAchievements)
    txtAchievements->text =
        Count(Achievements::EarnedCount()) + " / " + Count(achievements::kCount);
  goShadow->setActive(true);
  goSelf->setActive(true);
}

void StatisticsWindow::CloseWindow() {
  goShadow->setActive(false);
  goSelf->setActive(false);
}

bool StatisticsWindow::IsActive() const {
  return goSelf->activeSelf();
}
