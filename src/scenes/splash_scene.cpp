/*
 * Assembles the opening scene from nothing but its root: services first, then a canvas with the
 * sky and the logo, then a splash group holding a map picture, a second logo and two standing
 * characters. The group starts inactive. The SplashScreen component comes last because it is
 * handed pointers to the logo, the group and the picture, which must already exist.
 */
#include "scenes/splash_scene.h"

#include "core/play_clock.h"
#include "engine/character.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/screen_fill.h"
#include "menus/splash_screen.h"
#include "scenes/audio_view.h"
#include "scenes/characters.h"
#include "scenes/map_picture.h"
#include "scenes/window_widgets.h"
#include "text/text_manager.h"

namespace {

constexpr engine::Vec3 kCentre{540, 960, 0};
constexpr engine::Vec2 kCanvas{1080, 1920};
const engine::Color kSky{0.55f, 0.82f, 0.97f, 1};

engine::Image& AddPicture(engine::Object& parent, const std::string& name,
                          const std::string& sprite, engine::Vec3 at, engine::Vec2 size,
                          engine::Color fallback = kSky) {
  engine::Image& image = widgets::AddImage(parent, name, sprite, at, size, fallback);
  // Decoration only, so a press is not held up by the picture.
  image.catchesPointer = false;
  return image;
}

// The shared services must exist before the map starts its music and before any label.
void CreateServices(engine::Object& root) {
  // Each service is built only if it is not there yet, so entering this scene again adds no second
  // copy. The clock has no static instance to test and is looked up by name, so the name in find
  // and in addChild must stay the same.
  if (!AudioManager::instance) BuildAudioManager(root);
  if (!TextManager::instance) root.addChild("Texts").add<TextManager>();
  if (!root.engine().persistentRoot().find("PlayClock")) {
    engine::Object& clock = root.addChild("PlayClock");
    clock.add<PlayClock>();
    clock.keepAcrossScenes();
  }
}

void AddStandingCharacter(engine::Object& parent, const std::string& who, engine::Vec3 at) {
  engine::Character& figure = BuildCharacter(parent, who);
  figure.object().localPosition = at;
  figure.play("standing");
}

}  // namespace

void BuildSplashScene(engine::Object& root) {
  CreateServices(root);
  engine::Object& canvas = root.addChild("Canvas");
  // The sky's top, its sides and the grass at its foot go on to the edges of any screen.
  AddPicture(canvas, "Background", "splash/sky", kCentre, kCanvas)
      .object()
      .add<engine::ScreenFill>();
  engine::Image& logo = AddPicture(canvas, "Logo", "splash/logo", kCentre, {800, 500});

  engine::Object& splash = canvas.addChild("Splash");
  splash.localPosition = kCentre;
  engine::Image& picture = AddMapPicture(splash, "Picture", {}, 1, false);
  // Logo and characters are children of the picture, so their offsets are local to it and they
  // move and hide with it.
  AddPicture(picture.object(), "Logo", "splash/logo", {0, 420, 0}, {800, 500});
  AddStandingCharacter(picture.object(), "boy", {-240, -520, 0});
  AddStandingCharacter(picture.object(), "girl", {240, -520, 0});
  splash.setActive(false);

  auto& screen = root.addChild("SplashScreen").add<SplashScreen>();
  screen._goLogo = &logo.object();
  screen._goSplash = &splash;
  screen._goSplashImg = &picture;
}
