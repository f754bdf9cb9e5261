#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "menus/pause.h"

// Builds the (hidden) pause window and, on top of it, its reset confirmation under the scene's
// canvas and returns the pause component with its dialog wired. The caller wires the other
// windows it closes (_uztScript, _mbwScript, _bwScript).
Pause& BuildPauseWindow(engine::Object& canvas, engine::Engine& engine);
