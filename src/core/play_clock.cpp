/*
 * Gathers frame times into whole seconds for Tally, and saves the statistics from a second,
 * separate timer as well as from the program's events.
 */
#include "core/play_clock.h"

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/tally.h"
#include "engine/clock.h"
#include "engine/engine.h"

void PlayClock::awake() {
  Defines::LoadStatistics();
  Defines::LoadAchievements();
  Defines::LoadSeason();
  Tally::Began(engine().clock().now());
}

void PlayClock::update(float dt) {
  fUncounted_ += dt;
  fSinceSave_ += dt;
  if (fUncounted_ >= 1) {
    const int seconds = static_cast<int>(fUncounted_);
    // Keeps the fraction for later frames: 1.3 counts one second and leaves 0.3.
    fUncounted_ -= static_cast<float>(seconds);
    // Outside the "Game" scene -1 takes the place of a zoo's index.
    Tally::Played(seconds, engine().sceneName() == "Game" ? Defines::iActiveZoo : -1);
  }
  if (fSinceSave_ >= kSaveSeconds) {
    fSinceSave_ = 0;
    Defines::SaveStatistics();
  }
}

void PlayClock::onFocus(bool focused) {
  if (!focused) Defines::SaveStatistics();
}

void PlayClock::onPause(bool paused) {
  if (paused) Defines::SaveStatistics();
}

void PlayClock::onQuit() {
  Defines::SaveStatistics();
}
