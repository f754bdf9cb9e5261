#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/bonus_wheel.h"

// Builds the wheel button with its countdown and the (hidden) wheel window under the scene's
// canvas and returns the component.
BonusWheel& BuildBonusWheel(engine::Object& canvas, engine::Engine& engine);
