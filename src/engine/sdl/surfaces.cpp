/*
 * Converts between canvases and SDL's surfaces and textures, with 32-bit ARGB as the common
 * format. A texture is made blank first and its rows are filled afterwards, either all at once or
 * band by band as a sprite is painted. Empty input or a failed SDL allocation gives an empty
 * canvas or a null handle.
 */
#include "engine/sdl/surfaces.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::sdl {

Canvas canvasOf(SDL_Surface* surface) {
  if (!surface) return {};
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};
  SDL_LockSurface(argb.get());
  // SDL's pitch is in bytes and the canvas takes its stride in pixels: a pitch of 32 is 8 pixels,
  // even if only 5 are used.
  Canvas canvas = Canvas::fromArgb(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h,
                                   argb->pitch / 4);
  SDL_UnlockSurface(argb.get());
  return canvas;
}

SurfaceHandle surfaceOf(const Canvas& canvas) {
  if (canvas.width() == 0 || canvas.height() == 0) return nullptr;
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const std::vector<uint32_t> pixels = canvas.toArgb();
  // Copied row by row because the surface's rows may be padded, while the canvas's follow each
  // other directly.
  for (int y = 0; y < canvas.height(); ++y)
    std::copy_n(pixels.data() + size_t(y) * size_t(canvas.width()), canvas.width(),
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            size_t(y) * size_t(surface->pitch)));
  return surface;
}

TextureHandle textureOf(SDL_Renderer* renderer, const Canvas& canvas) {
  TextureHandle texture = blankTexture(renderer, canvas.width(), canvas.height());
  if (texture) setRows(texture.get(), canvas);
  return texture;
}

TextureHandle blankTexture(SDL_Renderer* renderer, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // A number of its own, so that a drawing compared with the last frame's never takes it for
  // an earlier texture that had the same address.
  static uintptr_t made = 0;
  // Counting up before storing makes the first number 1, so the user data of these textures is not
  // null.
  SDL_SetTextureUserData(texture.get(), reinterpret_cast<void*>(++made));
  return texture;
}

void setRows(SDL_Texture* texture, const Canvas& canvas) {
  if (canvas.rows() == 0 || canvas.width() == 0) return;
  const std::vector<uint32_t> pixels = canvas.toArgb();
  // The canvas's top places the band: 64 rows from row 64 of a picture 100 wide fill the rectangle
  // 0, 64, 100, 64, with 400 bytes per row.
  const SDL_Rect rows{0, canvas.top(), canvas.width(), canvas.rows()};
  SDL_UpdateTexture(texture, &rows, pixels.data(), canvas.width() * 4);
}

}  // namespace engine::sdl
