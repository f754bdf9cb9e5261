#include "scenes/scenes.h"

#include "engine/engine.h"
#include "scenes/game_scene.h"

void RegisterScenes(engine::Engine& engine) {
  engine.registerScene("Game", BuildGameScene);
}
