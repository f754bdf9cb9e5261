#pragma once
#include <array>

#include "engine/screen_fill.h"
#include "engine/sdl/draw_list.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

// Draws a picture (a texture of width x height pixels, copied as `picture` says, at its dst)
// and over the room of covered around it, as a ScreenFill says: its outermost rows and columns
// drawn on, or copies of it side by side.
void DrawFilled(DrawList& list, const DrawList::Copy& picture, int width, int height,
                const PixelRect& covered, ScreenFill::Fill fill);

// How many copies of a picture spanning [from, from + step) in output pixels it takes to reach
// out to coveredFrom before it and to coveredTo after it. The picture may lie up to half a pixel
// off the box the covered room is measured from, as it lands on whole pixels.
std::array<int, 2> CopiesOut(float coveredFrom, float from, float step, float coveredTo);

}  // namespace engine::sdl
