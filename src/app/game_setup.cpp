/*
 * Hands the engine's number format, storage and clock to the game's static classes before it
 * registers art and scenes, and loads the first scene once all of that is in place.
 */
#include "app/game_setup.h"

#include "core/achievements.h"
#include "core/defines_saves.h"
#include "core/numbers.h"
#include "engine/engine.h"
#include "menus/display_prefs.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"

namespace app {

void StartGame(engine::Engine& engine) {
  Numbers::SetDecimalSeparator(engine.info().decimalSeparator);
  Defines::UseStorage(&engine.files(), &engine.prefs(), &engine.log());
  Defines::UseClock(&engine.clock());
  Achievements::UseClock(&engine.clock());
  display_prefs::Apply(engine);
  RegisterArt(engine.sprites());
  RegisterScenes(engine);
  engine.loadScene("Splash");
}

}  // namespace app
