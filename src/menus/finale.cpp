/*
 * Drives the finale scene from celebration to summary to the way out. Open() notes the scene to
 * return to and loads this one; start() fills the summary while it is still hidden, and update()
 * reveals it after a set time or on the back key. From there the player goes back, or confirms the
 * next season in a dialog.
 */
#include "menus/finale.h"

#include "core/achievements.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/clock.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "menus/reset_dialog.h"
#include "menus/statistics_window.h"
#include "text/lstring.h"
#include "text/text_manager.h"

namespace {

// Kept outside the component, because Open() sets it before the finale's scene is loaded.
std::string returnScene = "MainMenu";

// The statistics rows the summary shares with the statistics page.
constexpr int kTimeRow = 0, kMoneyRow = 7, kTapsRow = 8, kSpinsRow = 13;

std::string Count(int value) {
  std::string text;
  core::appendInt(text, value);
  return text;
}

std::string Text(std::string_view id) {
  return TextManager::instance ? TextManager::instance->GetString(id) : std::string();
}

}  // namespace

void Finale::Open(engine::Engine& engine, const std::string& from) {
  returnScene = from;
  engine.loadScene("Finale");
}

// Puts the season's figures into a Statistics and lets the statistics page format them, so both
// screens write them alike. The row constants above must match the order of
// StatisticsWindow::Values().
std::vector<std::string> Finale::SummaryValues(const Season::Finale& finale,
                                               const AmountPair& earned, int starsInForce) {
  Statistics season;
  season.iSecondsPlayed = finale[core::kFinaleSeconds];
  season.fMoneyEarned = earned;
  season.iTaps = finale[core::kFinaleTaps];
  season.iWheelSpins = finale[core::kFinaleSpins];
  const std::vector<std::string> shared = StatisticsWindow::Values(season);
  std::string multiplier = "×";
  // The stars just earned are added to those in force: with 4 in force and 3 earned, the
  // multiplier shown is that of 7 stars.
  core::appendGeneral(multiplier, Season::MultiplierOf(starsInForce + finale[core::kFinaleStars]),
                      3, Numbers::DecimalSeparator());
  return {shared[kTimeRow],
          shared[kMoneyRow],
          shared[kTapsRow],
          shared[kSpinsRow],
          Count(finale[core::kFinaleTopHabitats]),
          Count(finale[core::kFinaleResearch]),
          Count(finale[core::kFinaleAchievements]),
          Count(finale[core::kFinaleStars]) + "  " + multiplier};
}

void Finale::start() {
  if (AudioManager::instance) AudioManager::instance->StopMusic();
  AudioManager::Play(engine::synth::kFinale);
  if (txtTitle)
    txtTitle->text = Text(LString::SEASON) + " " +
                     Count(Season::LastFinale()[core::kFinaleSeason]) + ": " +
                     Text(LString::SEASON_COMPLETE);
  const std::vector<std::string> values =
      SummaryValues(Season::LastFinale(), Season::LastFinaleEarned(), Season::Stars());
  // Stops at the shorter of the two lists, so a label without a value keeps its text.
  for (size_t i = 0; i < values.size() && i < txtValues.size(); ++i) txtValues[i]->text = values[i];
  goCelebration->setActive(true);
  goSummary->setActive(false);
}

// One press of the back key does one thing, checked from the front: it declines the open dialog,
// else cuts the celebration short, else leaves. Each case returns before the next, so a press that
// reveals the summary does not also close it.
void Finale::update(float dt) {
  fShown_ += dt;
  const bool back = engine().input().backPressed();
  if (dlgNextSeason->IsActive()) {
    if (back) dlgNextSeason->Decline();
    return;
  }
  if (!goSummary->activeSelf()) {
    if (fShown_ >= kCelebrationSeconds || back) ShowSummary();
    return;
  }
  if (back) Stay();
}

// The celebration is left active behind the summary.
void Finale::ShowSummary() {
  goSummary->setActive(true);
}

void Finale::NextSeason() {
  // The season changes only in the confirming callback; opening the dialog alters nothing.
  dlgNextSeason->OpenDialog([this] { StartNextSeason(); }, nullptr);
}

void Finale::StartNextSeason() {
  // The season must move on before the map loads, since the map's start shows the season's number
  // and stars.
  Season::StartNext(Achievements::EarnedCount(), engine().clock().now());
  engine().loadScene("MainMenu");
}

void Finale::Stay() {
  engine().loadScene(returnScene);
}

void Finale::requireReferences(engine::SceneReferences& references) const {
  references.require(goCelebration, "goCelebration");
  references.require(goSummary, "goSummary");
  references.require(txtTitle, "txtTitle");
  references.requireEach(txtValues, "txtValues");
  references.require(dlgNextSeason, "dlgNextSeason");
}
