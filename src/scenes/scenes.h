#pragma once

namespace engine {
class Engine;
}

// Registers the builder of every scene of the game by its name ("Splash", "MainMenu", "Game").
void RegisterScenes(engine::Engine& engine);
