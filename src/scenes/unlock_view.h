#pragma once
#include "engine/engine.h"
#include "engine/object.h"
#include "windows/unlock_animation.h"
#include "windows/unlock_habitat.h"

// Builds the celebration layer under the scene's canvas, hidden; its object is the one the zoo
// controller watches as the unlock window.
UnlockAnimation& BuildUnlockAnimation(engine::Object& canvas, engine::Engine& engine);
// Builds the new-habitat window under the scene's canvas, hidden.
UnlockHabitat& BuildUnlockHabitat(engine::Object& canvas, engine::Engine& engine);
