/*
 * Shows the next goal with its price and waiting time, and opens the window that buys it. Refresh
 * asks FindNextGoal for the goal, sums the habitats' gains for SecondsToAfford and writes the
 * text. The goal is kept in goal_, which update reads for visibility and OpenGoal for the window
 * to open.
 */
#include "zoo/goal_line.h"

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/number_text.h"
#include "engine/components.h"
#include "engine/object.h"
#include "engine/scene_references.h"
#include "menus/tutorial.h"
#include "text/lstring.h"
#include "windows/main_building_window.h"
#include "windows/welcome_back.h"
#include "windows/window_texts.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

// "2 h 14 min", "14 min", "40 s".
std::string Span(int64_t seconds) {
  std::string text;
  // Rounds down: 8040 seconds give 2 hours and 134 % 60 = 14 minutes. Zero minutes are left out
  // after hours, so 7200 gives hours alone, and seconds appear only below one minute.
  const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (hours > 0) {
    core::appendInt(text, hours);
    text += " " + WindowText(LString::UNIT_HOURS);
    if (minutes == 0) return text;
    text += " ";
  }
  if (hours > 0 || minutes > 0) {
    core::appendInt(text, minutes);
    return text + " " + WindowText(LString::UNIT_MINUTES);
  }
  core::appendInt(text, seconds);
  return text + " " + WindowText(LString::UNIT_SECONDS);
}

std::string WhatOf(const NextGoal& goal) {
  // In the last zoo the same purchase is named as the finale.
  if (goal.kind == NextGoal::Kind::NewZoo)
    return WindowText(Defines::iActiveZoo == Defines::LAST_ZOO ? LString::GOAL_FINALE
                                                               : LString::NEW_ZOO);
  std::string what =
      WindowText(AnimalNameId(goal.tile->_iTileType)) + ", " + WindowText(LString::LEVEL) + " ";
  core::appendInt(what, goal.level);
  return what;
}

// The habitats' share of the earnings each payout, as the earnings tick adds it.
Numbers PerPayout(const Game& game) {
  // Despite its name, _nbGainPerSecond holds what a habitat earns per payout.
  Numbers sum(0, 0, 2);
  for (const ZooTile* tile : game._ztAllTiles)
    if (tile && tile->IsEnclosureActive()) sum.Add(tile->_nbGainPerSecond);
  return sum;
}

}  // namespace

// Visibility follows the windows every frame, while the text waits for kRefreshSeconds. Until the
// first Refresh the goal is None, so the line starts hidden.
void GoalLine::update(float dt) {
  const bool covered = (gScript->tScript && gScript->tScript->IsActive()) ||
                       (gScript->wbScript && gScript->wbScript->IsActive());
  goLine->setActive(!covered && goal_.kind != NextGoal::Kind::None);
  fSinceRefresh_ += dt;
  if (fSinceRefresh_ >= kRefreshSeconds) Refresh();
}

void GoalLine::Refresh() {
  fSinceRefresh_ = 0;
  goal_ = FindNextGoal(gScript->_ztAllTiles);
  // The old text may stay, since update hides the line for this kind.
  if (goal_.kind == NextGoal::Kind::None) return;
  const int z = Defines::iActiveZoo;
  const int64_t seconds = SecondsToAfford(goal_.cost, PerPayout(*gScript),
                                          Defines::data.iBusFrequency[z], gScript->_fTimer);
  std::string text = WhatOf(goal_) + ": " + goal_.cost.GetNbAsString();
  // A negative result means that nothing is earned, so only the price is shown.
  if (seconds == 0)
    text += " · " + WindowText(LString::GOAL_READY);
  else if (seconds > 0)
    text += " · " + WindowText(LString::GOAL_ABOUT) + " " + Span(seconds);
  txtGoal->text = text;
}

void GoalLine::OpenGoal() {
  if (goal_.kind == NextGoal::Kind::NewZoo) {
    if (gScript->_mbScript) gScript->_mbScript->OpenWindow();
  } else if (goal_.tile) {
    goal_.tile->OpenUpgradeWindow();
  }
}

void GoalLine::requireReferences(engine::SceneReferences& references) const {
  references.require(gScript, "gScript");
  references.require(goLine, "goLine");
  references.require(txtGoal, "txtGoal");
}
