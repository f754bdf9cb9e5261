#pragma once
#include <SDL.h>

#include "engine/screen_fill.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

// Draws a picture (a texture of width x height pixels) at dst and over the room of covered
// around it, as a ScreenFill says: its outermost rows and columns drawn on, or copies of it
// side by side.
void DrawFilled(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                const SDL_FRect& dst, const PixelRect& covered, ScreenFill::Fill fill);

}  // namespace engine::sdl
