#pragma once
#include <string>

#include "engine/components.h"
#include "engine/math.h"
#include "engine/object.h"

// The map's picture of the park centred at `at` under parent, with the strips of meadow above and
// below it that a taller screen shows and, with withRiver, the river running on beyond its sides
// that a wider one shows. `scale` is the picture's scale while it is on show: what a screen shows
// beyond it follows from that.
engine::Image& AddMapPicture(engine::Object& parent, const std::string& name, engine::Vec3 at,
                             float scale, bool withRiver);
