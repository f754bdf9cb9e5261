#include "menus/statistics_window.h"

#include "core/defines_state.h"
#include "core/number_text.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/object.h"

namespace {

// Hours count on past a day: "27:04:09".
std::string Duration(int seconds) {
  std::string text;
  core::appendInt(text, seconds / 3600);
  for (const int part : {seconds / 60 % 60, seconds % 60}) {
    text += part < 10 ? ":0" : ":";
    core::appendInt(text, part);
  }
  return text;
}

std::string Count(int value) {
  std::string text;
  core::appendInt(text, value);
  return text;
}

std::string Amount(const AmountPair& pair) {
  return Defines::FromPair(pair).GetNbAsString();
}

std::string Factor(float factor) {
  if (factor == 0) return "-";
  std::string text = "×";
  core::appendGeneral(text, factor, 3, Numbers::DecimalSeparator());
  return text;
}

// ISO order, the same in every language: "2026-01-31".
std::string Day(const std::array<int, 3>& date) {
  if (date[0] == 0) return "-";
  std::string text;
  core::appendInt(text, date[0]);
  for (const int part : {date[1], date[2]}) {
    text += part < 10 ? "-0" : "-";
    core::appendInt(text, part);
  }
  return text;
}

}  // namespace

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

void StatisticsWindow::OpenWindow() {
  const std::vector<std::string> values = Values(Tally::record);
  for (size_t i = 0; i < values.size() && i < txtValues.size(); ++i)
    if (txtValues[i]) txtValues[i]->text = values[i];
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
