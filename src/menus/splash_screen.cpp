/*
 * Times the opening pictures by adding up frame time, with the active object telling which step is
 * running. StartHiding then runs two tweens side by side, and the end of the shrinking loads the
 * map.
 */
#include "menus/splash_screen.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

void SplashScreen::update(float dt) {
  if (_fSplashTime < kStepSeconds) _fSplashTime += dt;
  if (_fSplashTime < kStepSeconds) return;
  if (_goLogo->activeSelf()) {
    _goLogo->setActive(false);
    _goSplash->setActive(true);
    _fSplashTime = 0;
  } else if (_goSplash->activeSelf()) {
    _goLogo->setActive(false);
    StartHiding();
    // Restarting the count keeps StartHiding from running again on the next frame, while the 0.2 s
    // tweens play.
    _fSplashTime = 0;
  }
}

void SplashScreen::StartHiding() {
  engine::Object& picture = _goSplashImg->object();
  engine::Engine& e = engine();
  e.tweens().scale(picture, {0, 0, 0}, kHideSeconds).setOnComplete([&e] {
    e.loadScene("MainMenu");
  });
  // Kept from the start, so the fade changes only the alpha.
  const engine::Color color = _goSplashImg->color;
  e.tweens().value(picture, 1, 0, kHideSeconds).setOnUpdate([this, color](float alpha) {
    _goSplashImg->color = color.withAlpha(alpha);
  });
}

void SplashScreen::requireReferences(engine::SceneReferences& references) const {
  references.require(_goLogo, "_goLogo");
  references.require(_goSplash, "_goSplash");
  references.require(_goSplashImg, "_goSplashImg");
}
