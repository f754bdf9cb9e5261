#pragma once
#include "engine/object.h"
#include "menus/achievement_toast.h"

// Builds the achievements' toast as the last child of the scene's canvas, over everything else.
AchievementToast& BuildAchievementToast(engine::Object& canvas);
