#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The game state as one JSON line: scene, active zoo, money, income, tap gain, the active zoo's
// levels, stages, prices and research levels, every zoo's state, and the open windows.
std::string DumpState(const engine::Engine& engine);

}  // namespace app
