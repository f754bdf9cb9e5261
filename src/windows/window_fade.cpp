/*
 * Fades a window's shadow through the shared animation controller and hides the window when a
 * closing fade completes.
 */
#include "windows/window_fade.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fx/animation_controller.h"

namespace {
constexpr float kShadowAlpha = 0.5f;
}

void FadeWindowIn(engine::Image& shadow) {
  // A cancelled fade never runs its completion, so the window is not hidden.
  shadow.engine().tweens().cancel(shadow.object());
  AnimationController::Instance().FadeImage(shadow, kShadowAlpha);
}

void FadeWindowOut(engine::Image& shadow, engine::Object& window) {
  // The completion holds a reference to the window, so the window object must outlive the fade.
  AnimationController::Instance().FadeImage(shadow, 0, [&window] { window.setActive(false); });
}

void HideWindowAtOnce(engine::Image& shadow, engine::Object& window) {
  // Cancelled first, so that a running fade cannot write the alpha again after it is cleared.
  shadow.engine().tweens().cancel(shadow.object());
  shadow.color.a = 0;
  window.setActive(false);
}
