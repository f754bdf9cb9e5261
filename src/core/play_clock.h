#pragma once
#include "engine/behaviour.h"

// Counts the time played, in each zoo and on the map, into the statistics, and keeps the
// statistics records in their files: loaded, with the season record, when the first scene is
// built (before any event of a frame can save them), saved every kSaveSeconds of play and
// whenever the program is paused, loses the focus or quits. The achievements' record, saved as
// each is earned, is loaded with them.
// Lives on an object that survives scene loads.
class PlayClock : public engine::Behaviour {
 public:
  static constexpr float kSaveSeconds = 30;

  void awake() override;
  void update(float dt) override;
  void onFocus(bool focused) override;
  void onPause(bool paused) override;
  void onQuit() override;

 private:
  float fUncounted_ = 0;
  float fSinceSave_ = 0;
};
