#pragma once
#include <functional>

#include "engine/math.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

// Shared window animations built on the engine's tweens. Holds no per-window state: every call
// captures what it needs and reports its end through the optional callback.
class AnimationController {
 public:
  static AnimationController instance;
  static AnimationController& Instance() { return instance; }

  static constexpr engine::Vec3 _vecZero{0, 0, 0};
  // The scale a window pops in from.
  static constexpr engine::Vec3 _vecStartSize{0.9f, 0.9f, 0.9f};

  // Fades the image's opacity to fEndVal over 0.1 s: from 0.5 when fEndVal is 0, else from 0
  // (showing the image first). A fade to 0 never hides the image; a runs at the end.
  void FadeImage(engine::Image& img, float fEndVal, std::function<void()> a = {});
  // Shows go and pops it from 0.9 to full scale with an elastic ease.
  void ShowWindowAnimation(engine::Object& go, bool overridePosition);
  // Shrinks go to half scale over 0.1 s, then runs a; go stays shown.
  void HideWindowAnimation(engine::Object& go, std::function<void()> a = {});
};
