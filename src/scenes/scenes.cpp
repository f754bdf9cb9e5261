/*
 * The strings are lookup keys: renaming one here requires the same change wherever a scene is
 * requested by name.
 */
#include "scenes/scenes.h"

#include "engine/engine.h"
#include "scenes/finale_scene.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/splash_scene.h"

void RegisterScenes(engine::Engine& engine) {
  engine.registerScene("Splash", BuildSplashScene);
  engine.registerScene("MainMenu", BuildMapScene);
  engine.registerScene("Game", BuildGameScene);
  engine.registerScene("Finale", BuildFinaleScene);
}
