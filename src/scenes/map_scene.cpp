#include "scenes/map_scene.h"

void BuildMapScene(engine::Object&) {}
