#pragma once
#include <array>
#include <functional>

#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class StatisticsWindow;

// The player's settings shared by the map's settings window and the pause window's settings
// page: the sound effects switch, how amounts read, the language, the battery saver and the way
// to the statistics.
// Every change is kept in the preferences and shown at once.
class PlayerSettings : public engine::Behaviour {
 public:
  // Effects switch: [0] while the effects are on, [1] while they are off.
  std::array<engine::Sprite, 2> sprSwitch;
  engine::Image* imgEffects = nullptr;
  // Battery saver switch, with the same two pictures.
  engine::Image* imgBattery = nullptr;
  // Show a sample amount in the chosen notation, and the language's own name.
  engine::Label* txtNotation = nullptr;
  engine::Label* txtLanguage = nullptr;
  StatisticsWindow* _swScript = nullptr;
  // Run after the notation or the language changed, for what the scene shows outside the
  // labels that follow by themselves.
  std::function<void()> aShownAgain;

  void start() override { Refresh(); }

  void SwitchEffects();
  // The battery saver holds the window at 30 frames a second at most.
  void SwitchBatterySaver();
  // Steps to the next notation or language, round the list.
  void NextNotation();
  void NextLanguage();
  void OpenStatistics();
  // Shows the current settings.
  void Refresh();
  // The back key while the settings are shown: closes a page opened from them and returns true,
  // or returns false when there is none, for the window around to handle it.
  bool HandleBack();
};
