#pragma once

namespace engine {
class Object;
}

// Builds the zoo scene under root: the "Canvas" with the scrolling board (tiles, paths,
// stands, visitors, entrance, road), the header and the windows, and wires every scene
// reference of the controller.
void BuildGameScene(engine::Object& root);
