/*
 * Starts short fade and scale tweens and returns at once; the engine's tween pass does the rest.
 * Each method sets the starting look itself or leaves from the current one.
 */
#include "fx/animation_controller.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

AnimationController AnimationController::instance;

namespace {
constexpr float kFadeTime = 0.1f;
constexpr float kFadeOutStart = 0.5f;
constexpr float kPopTime = 0.5f;
constexpr float kShrinkTime = 0.1f;
constexpr engine::Vec3 kShrunk{0.5f, 0.5f, 0.5f};
}  // namespace

void AnimationController::FadeImage(engine::Image& img, float fEndVal, std::function<void()> a) {
  const engine::Color c = img.color;
  const float from = fEndVal == 0 ? kFadeOutStart : 0.0f;
  // Applied now, so the image does not show its old opacity until the first tween step.
  img.color = c.withAlpha(from);
  if (fEndVal != 0) img.object().setActive(true);
  engine::Image* target = &img;
  img.engine()
      .tweens()
      .value(img.object(), from, fEndVal, kFadeTime)
      .setOnUpdate([target, c](float v) { target->color = c.withAlpha(v); })
      .setOnComplete([a = std::move(a)] {
        // Calling an empty std::function would throw, and the callback is optional.
        if (a) a();
      });
}

void AnimationController::ShowWindowAnimation(engine::Object& go, bool overridePosition) {
  go.setActive(true);
  // Must be set before the tween's first step, which takes the current scale as its start.
  go.localScale = _vecStartSize;
  if (overridePosition) go.setWorldPosition(_vecZero);
  go.engine()
      .tweens()
      .scale(go, {1, 1, 1}, kPopTime)
      .setEase(engine::Ease::OutElastic)
      .setOvershoot(1)
      .setPeriod(0.5f);
}

void AnimationController::HideWindowAnimation(engine::Object& go, std::function<void()> a) {
  go.engine().tweens().scale(go, kShrunk, kShrinkTime).setOnComplete([a = std::move(a)] {
    if (a) a();
  });
}
