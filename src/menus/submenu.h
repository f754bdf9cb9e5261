#pragma once
#include <array>

#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Object;
class Image;
class Label;
}  // namespace engine
class ResetDialog;
class PlayerSettings;

// The map's settings window: the music switch, the version and quitting after a confirmation.
// Lives on an object that stays active, so the back key is handled whatever is shown.
class Submenu : public engine::Behaviour {
 public:
  // The dimming layer (with an image); its visibility is the window state.
  engine::Object* goShadow = nullptr;
  engine::Object* goSelf = nullptr;
  // Music button: [0] while music is on, [1] while it is off.
  std::array<engine::Sprite, 2> sprSounds;
  engine::Image* imgSounds = nullptr;
  engine::Label* txtVersion = nullptr;
  ResetDialog* _rdScript = nullptr;
  // The player's settings on the panel, which may have a page of their own open.
  PlayerSettings* _psScript = nullptr;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  void update(float dt) override;

  void OpenWindow();
  void CloseWindow();
  void SwapSounds();
  void QuitGame();
  void ConfirmQuit();
  void DenyQuit();
  bool IsActive() const;
};
