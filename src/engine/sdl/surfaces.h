#pragma once
#include "engine/sdl/canvas.h"
#include "engine/sdl/handles.h"

// Moving pixels between our canvases and SDL.
namespace engine::sdl {

// The pixels of a surface of any format (null gives an empty canvas).
Canvas canvasOf(SDL_Surface* surface);
// A surface with the canvas's pixels; null for an empty canvas.
SurfaceHandle surfaceOf(const Canvas& canvas);
// A blending texture with the canvas's pixels; null for an empty canvas.
TextureHandle textureOf(SDL_Renderer* renderer, const Canvas& canvas);
// A blending texture of width x height pixels, its pixels not set yet; null for an empty size.
TextureHandle blankTexture(SDL_Renderer* renderer, int width, int height);
// Sets the rows of the texture the canvas holds (a band of them, or all) to its pixels.
void setRows(SDL_Texture* texture, const Canvas& canvas);

}  // namespace engine::sdl
