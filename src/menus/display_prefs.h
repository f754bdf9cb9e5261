#pragma once

namespace engine {
class Engine;
}

// The display preferences that act on the engine: the text size and reduced motion. Each is
// the player's choice once made, the platform's wish before.
namespace display_prefs {

// The text sizes offered, in percent.
inline constexpr int kTextSizes[] = {100, 125, 150};

int TextSizePercent(const engine::Engine& engine);
bool ReducedMotion(const engine::Engine& engine);
// Steps to the next text size, round the list; switches reduced motion. Both act at once.
void NextTextSize(engine::Engine& engine);
void SwitchReducedMotion(engine::Engine& engine);
// Hands the preferences to the engine (at start-up and after each change).
void Apply(engine::Engine& engine);

}  // namespace display_prefs
