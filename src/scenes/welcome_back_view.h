#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/welcome_back.h"

// Builds the welcome-back window under the scene's canvas, hidden, and returns its component.
WelcomeBack& BuildWelcomeBackWindow(engine::Object& canvas, engine::Engine& engine);
