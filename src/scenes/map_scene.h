#pragma once

namespace engine {
class Object;
}

// Builds the scene "MainMenu": the park map with the six zoo spots, the settings window and
// the map's tutorial.
void BuildMapScene(engine::Object& root);
