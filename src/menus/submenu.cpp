/*
 * Runs the map's settings window and the quit question that takes its place. The panel and the
 * shadow are switched separately: the question hides the panel but leaves the shadow, so IsActive
 * stays true until CloseWindow. A back press goes to the settings' own pages first, then to the
 * question, then to the panel.
 */
#include "menus/submenu.h"

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fx/animation_controller.h"
#include "fx/audio_manager.h"
#include "menus/player_settings.h"
#include "menus/reset_dialog.h"

namespace {

// Both the end of the fade in OpenWindow and the alpha CloseWindow waits for, so the two must stay
// equal. A target below the awaited value would leave the window impossible to close.
constexpr float kShadowAlpha = 0.5f;

}  // namespace

void Submenu::start() {
  goShadow->setActive(false);
  goSelf->setActive(false);
  imgSounds->sprite = Defines::bMusic ? sprSounds[0] : sprSounds[1];
  txtVersion->text = engine().info().version;
}

void Submenu::update(float) {
  if (!engine().input().backPressed()) return;
  if (_psScript && _psScript->HandleBack()) return;
  // Back on the quit question means no and returns to the panel, so a second press is needed to
  // close the window.
  if (_rdScript->IsActive())
    DenyQuit();
  else if (goSelf->activeSelf())
    CloseWindow();
}

void Submenu::OpenWindow() {
  goSelf->setActive(true);
  AnimationController::Instance().FadeImage(*goShadow->get<engine::Image>(), kShadowAlpha);
}

void Submenu::CloseWindow() {
  // Ignored until the shadow has faded in.
  if (goShadow->get<engine::Image>()->color.a < kShadowAlpha) return;
  goShadow->setActive(false);
  goSelf->setActive(false);
}

void Submenu::SwapSounds() {
  Defines::SetMusic(!Defines::bMusic);
  if (AudioManager* audio = AudioManager::instance) {
    if (Defines::bMusic)
      audio->PlayMusic();
    else
      audio->StopMusic();
  }
  // Kept at once (SetMusic saves), so the choice made on the map survives quitting from it.
  imgSounds->sprite = Defines::bMusic ? sprSounds[0] : sprSounds[1];
  // Effects that follow the music switched with it: their switch shows it.
  if (_psScript) _psScript->Refresh();
}

void Submenu::QuitGame() {
  goSelf->setActive(false);
  // The dialog gets no actions because ConfirmQuit and DenyQuit carry out the answers; its own
  // Accept would just close it.
  _rdScript->OpenDialog({}, {});
}

void Submenu::ConfirmQuit() {
  _rdScript->CloseDialog();
  engine().quit();
}

void Submenu::DenyQuit() {
  _rdScript->CloseDialog();
  goSelf->setActive(true);
}

bool Submenu::IsActive() const {
  return goShadow->activeSelf();
}

void Submenu::requireReferences(engine::SceneReferences& references) const {
  references.require(goShadow, "goShadow");
  references.require(goSelf, "goSelf");
  references.require(imgSounds, "imgSounds");
  references.require(txtVersion, "txtVersion");
  references.require(_rdScript, "_rdScript");
  references.require(_psScript, "_psScript");
}
