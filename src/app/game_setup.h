#pragma once

namespace engine {
class Engine;
}

namespace app {

// Readies the game on a fresh engine: the number format of the chosen locale, the save files in
// the engine's data directory, every picture and scene; then loads the first scene.
void StartGame(engine::Engine& engine);

}  // namespace app
