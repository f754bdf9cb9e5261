#pragma once
#include <array>

#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Object;
class Image;
}  // namespace engine
class ResetDialog;
class PlayerSettings;
class UpgradeZooTile;
class MainBuildingWindow;
class BonusWheel;
class AchievementsWindow;

// The zoo's pause window: resume, about, the settings page (with the music switch), the
// achievements page (over the window), back to the map and the zoo reset after a confirmation. The
// component sits on the pause window object itself, so its frame step runs only while the window is
// shown.
class Pause : public engine::Behaviour {
 public:
  engine::Object* _goMenu = nullptr;
  engine::Object* _goAbout = nullptr;
  // The settings page: the music switch and the player's settings.
  engine::Object* _goSettings = nullptr;
  PlayerSettings* _psScript = nullptr;
  // Music button: [1] while music is on, [0] while it is off.
  std::array<engine::Sprite, 2> _sprButtons;
  engine::Image* _imgSound = nullptr;
  engine::Image* _imgShadow = nullptr;
  ResetDialog* _rdScript = nullptr;
  UpgradeZooTile* _uztScript = nullptr;
  MainBuildingWindow* _mbwScript = nullptr;
  BonusWheel* _bwScript = nullptr;
  AchievementsWindow* _awScript = nullptr;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

  void OpenWindow();
  void CloseWindow();
  void OpenAbout();
  void CloseAbout();
  void OpenSettings();
  void CloseSettings();
  void OpenAchievements();
  void SwitchSounds();
  void CallMenu();
  void CallRetry();
  void CloseMenu();
  void ReopenMenu();
  bool IsActive() const;
};
