#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/upgrade_zoo_tile.h"

// Builds the habitat upgrade window under the scene's canvas, hidden, and returns its component.
UpgradeZooTile& BuildUpgradeWindow(engine::Object& canvas, engine::Engine& engine);
