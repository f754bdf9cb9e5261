#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "menus/submenu.h"

// Builds the map's settings window and its quit confirmation under the scene's canvas and
// returns the settings component with its dialog wired.
Submenu& BuildSettingsWindow(engine::Object& canvas, engine::Engine& engine);
