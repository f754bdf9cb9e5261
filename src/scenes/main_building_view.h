#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/main_building_window.h"

// Builds the main building window and, above it, the new-habitat window it opens (wired as its
// _uhScript) under the scene's canvas, and returns the main building window's component.
MainBuildingWindow& BuildMainBuildingWindow(engine::Object& canvas, engine::Engine& engine);
