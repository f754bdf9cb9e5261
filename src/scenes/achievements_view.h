#pragma once
#include "engine/object.h"
#include "menus/achievements_window.h"

// Builds the (hidden) achievements page under the scene's canvas.
AchievementsWindow& BuildAchievementsWindow(engine::Object& canvas);
