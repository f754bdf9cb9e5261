#include "windows/window_fade.h"

#include "engine/components.h"
#include "engine/object.h"
#include "fx/animation_controller.h"

void WindowFade::Open(engine::Image& shadow) {
  ++openings_;
  AnimationController::Instance().FadeImage(shadow, 0.5f, [] {});
}

void WindowFade::Close(engine::Image& shadow, engine::Object& window) {
  AnimationController::Instance().FadeImage(shadow, 0, [this, &window, opening = openings_] {
    if (opening == openings_) window.setActive(false);
  });
}
