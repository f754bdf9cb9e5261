#pragma once
#include "engine/object.h"
#include "menus/statistics_window.h"

// Builds the (hidden) statistics page under the scene's canvas.
StatisticsWindow& BuildStatisticsWindow(engine::Object& canvas);
