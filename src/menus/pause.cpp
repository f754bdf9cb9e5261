/*
 * Drives the zoo's pause window by switching its menu, about and settings pages so that one of
 * them shows at a time. OpenWindow starts on the menu page, and the page methods swap from there.
 * A zoo reset passes through the dialog, which answers through CloseMenu or ReopenMenu. Leaving
 * for the map saves the zoo first.
 */
#include "menus/pause.h"

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fx/audio_manager.h"
#include "menus/achievements_window.h"
#include "menus/player_settings.h"
#include "menus/reset_dialog.h"
#include "windows/bonus_wheel.h"
#include "windows/main_building_window.h"
#include "windows/upgrade_zoo_tile.h"
#include "windows/window_fade.h"
#include "zoo/game.h"

void Pause::update(float) {
  if (!engine().input().backPressed()) return;
  // One press closes one layer, from the top down: a page or question opened from the settings,
  // then the achievements, then about or settings, and last the window itself. Asking the window
  // first would close it under an open page.
  if (_psScript && _psScript->HandleBack()) return;
  if (_awScript->IsActive())
    _awScript->CloseWindow();
  else if (_goAbout->activeSelf())
    CloseAbout();
  else if (_goSettings && _goSettings->activeSelf())
    CloseSettings();
  else if (_goMenu->activeSelf())
    CloseWindow();
}

void Pause::OpenWindow() {
  if (_uztScript && _uztScript->object().activeSelf()) _uztScript->CloseWindow();
  if (_mbwScript && _mbwScript->IsOpened()) _mbwScript->CloseWindow();
  // The wheel refuses to close while it turns and then stays open behind the pause window.
  if (_bwScript && _bwScript->IsActive()) _bwScript->CloseWindow();
  FadeWindowIn(*_imgShadow);
  _imgSound->sprite = Defines::bMusic ? _sprButtons[1] : _sprButtons[0];
  object().setActive(true);
  _goMenu->setActive(true);
  // The pages keep their state while the window is hidden, so both are switched off here to open
  // on the menu.
  _goAbout->setActive(false);
  if (_goSettings) _goSettings->setActive(false);
}

void Pause::CloseWindow() {
  FadeWindowOut(*_imgShadow, object());
}

void Pause::OpenAbout() {
  _goMenu->setActive(false);
  _goAbout->setActive(true);
}

void Pause::CloseAbout() {
  _goMenu->setActive(true);
  _goAbout->setActive(false);
}

void Pause::OpenSettings() {
  _goMenu->setActive(false);
  _goSettings->setActive(true);
}

void Pause::CloseSettings() {
  _goMenu->setActive(true);
  _goSettings->setActive(false);
}

void Pause::OpenAchievements() {
  _awScript->OpenWindow();
}

void Pause::SwitchSounds() {
  Defines::SetMusic(!Defines::bMusic);
  if (AudioManager* audio = AudioManager::instance) {
    if (Defines::bMusic)
      audio->PlayMusicGame();
    else
      audio->StopMusic();
  }
  // Flips the picture shown instead of reading bMusic, so it relies on OpenWindow having matched
  // the two before.
  _imgSound->sprite = _imgSound->sprite == _sprButtons[0] ? _sprButtons[1] : _sprButtons[0];
  // Effects that follow the music switched with it: their switch shows it.
  if (_psScript) _psScript->Refresh();
}

void Pause::CallMenu() {
  // Both saves come before loadScene, while the zoo's values are still in place.
  Defines::SaveTotalCoins();
  if (Game::instance) Game::instance->SaveTimeForOffline();
  object().setActive(false);
  engine().loadScene("MainMenu");
}

void Pause::CallRetry() {
  // Only the pages are hidden during the question, and the window object stays active. A yes
  // resets the zoo and closes the window; a no brings back the menu page.
  _rdScript->OpenDialog([this] { CloseMenu(); }, [this] { ReopenMenu(); });
  _goMenu->setActive(false);
  _goAbout->setActive(false);
  if (_goSettings) _goSettings->setActive(false);
}

void Pause::CloseMenu() {
  if (Game::instance) Game::instance->ResetLevel();
  CloseWindow();
}

void Pause::ReopenMenu() {
  _goMenu->setActive(true);
}

bool Pause::IsActive() const {
  return object().activeSelf();
}

void Pause::requireReferences(engine::SceneReferences& references) const {
  references.require(_goMenu, "_goMenu");
  references.require(_goAbout, "_goAbout");
  references.require(_goSettings, "_goSettings");
  references.require(_psScript, "_psScript");
  references.require(_imgSound, "_imgSound");
  references.require(_imgShadow, "_imgShadow");
  references.require(_rdScript, "_rdScript");
  references.require(_uztScript, "_uztScript");
  references.require(_mbwScript, "_mbwScript");
  references.require(_bwScript, "_bwScript");
  references.require(_awScript, "_awScript");
}
