#pragma once

namespace engine {
class Object;
}

// Builds the "Finale" scene: the season's celebration, its summary and the question that starts
// the next season.
void BuildFinaleScene(engine::Object& root);
