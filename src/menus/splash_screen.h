#pragma once
#include "engine/behaviour.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

// The first scene's sequence: the logo for 2 s, the splash picture for 2 s, then the picture
// shrinks and fades away in 0.2 s and the map scene loads. It cannot be skipped.
class SplashScreen : public engine::Behaviour {
 public:
  engine::Object* _goLogo = nullptr;
  engine::Object* _goSplash = nullptr;
  engine::Image* _goSplashImg = nullptr;
  float _fSplashTime = 0;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;
  void StartHiding();

  static constexpr float kStepSeconds = 2.0f;
  static constexpr float kHideSeconds = 0.2f;
};
