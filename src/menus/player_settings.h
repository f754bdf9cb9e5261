#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "core/save_code.h"
#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class StatisticsWindow;
class ResetDialog;

// The player's settings shared by the map's settings window and the pause window's settings
// page: the sound effects switch, how amounts read, the language, the battery saver, the way to
// the statistics and the save code.
// Every change is kept in the preferences and shown at once.
class PlayerSettings : public engine::Behaviour {
 public:
  // Effects switch: [0] while the effects are on, [1] while they are off.
  std::array<engine::Sprite, 2> sprSwitch;
  engine::Image* imgEffects = nullptr;
  // Battery saver and reduced motion switches, with the same two pictures.
  engine::Image* imgBattery = nullptr;
  engine::Image* imgMotion = nullptr;
  // Shows the text size in percent.
  engine::Label* txtTextSize = nullptr;
  // Show a sample amount in the chosen notation, and the language's own name.
  engine::Label* txtNotation = nullptr;
  engine::Label* txtLanguage = nullptr;
  StatisticsWindow* _swScript = nullptr;
  // Asks before an import replaces the game.
  ResetDialog* _rdImport = nullptr;
  // Tells how an export or an import went, in the player's language.
  engine::Label* txtMessage = nullptr;
  // Run after the notation or the language changed, for what the scene shows outside the
  // labels that follow by themselves.
  std::function<void()> aShownAgain;

  void start() override { Refresh(); }

  void SwitchEffects();
  // The battery saver holds the window at 30 frames a second at most.
  void SwitchBatterySaver();
  // The text size steps 100, 125, 150 %; reduced motion turns moves into jumps.
  void NextTextSize();
  void SwitchReducedMotion();
  // Steps to the next notation or language, round the list.
  void NextNotation();
  void NextLanguage();
  void OpenStatistics();
  // The whole game as a code: on the clipboard and in the file beside the saves.
  void Export();
  // Reads a code from the clipboard, else from that file, checks all of it and asks the
  // player; a bad code changes nothing and says why.
  void Import();
  // The yes of that question: the game in place is kept as a code file, then replaced; the
  // map is shown afresh.
  void ConfirmImport();
  // Shows the current settings.
  void Refresh();
  // The back key while the settings are shown: closes a page opened from them and returns true,
  // or returns false when there is none, for the window around to handle it.
  bool HandleBack();

 private:
  void Tell(std::string_view textId);
  core::SavedGame pending_;
};
