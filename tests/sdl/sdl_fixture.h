#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "engine/sdl/window.h"
#include "engine/utf8_path.h"
#include "game/windows_fixture.h"
#include "portable.h"

// The real game scenes drawn by the SDL backend into an offscreen window of the size players
// get by default (540 x 960, half the canvas). Screenshots go to the test's own temporary folder,
// so tests running side by side never share a file; the keepable ones go to ZOO_SCREENSHOT_DIR
// when it is set (that is how docs/screenshots is refreshed).
class SdlTest : public WindowsTest {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  // One screenshot read back from its PNG file, as 0xAARRGGBB pixels.
  struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  };

  SdlTest() {
    portable::SetVariable("SDL_VIDEODRIVER", "offscreen", false);
    opened = openWindow(kWidth, kHeight);
  }

  // (Re)opens the window at a size in pixels.
  bool openWindow(int width, int height) {
    engine::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.software = true;
    options.vsync = false;
    return window.open(options, e);
  }

  std::filesystem::path shotDir(bool keepable) const {
    const char* kept = std::getenv("ZOO_SCREENSHOT_DIR");
    return keepable && kept ? std::filesystem::path(kept) : dir.path();
  }

  // Draws the scene as it stands and reads the saved PNG back. Only a keepable shot stays, in
  // ZOO_SCREENSHOT_DIR.
  Shot shoot(const std::string& name, bool keepable = true) {
    window.draw(e);
    const std::filesystem::path file = shotDir(keepable) / (name + ".png");
    Shot shot;
    if (!window.screenshot(file)) {
      ADD_FAILURE() << "no screenshot " << file;
      return shot;
    }
    engine::sdl::SurfaceHandle loaded(IMG_Load(engine::Utf8Of(file).c_str()));
    if (!loaded) {
      ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
      return shot;
    }
    engine::sdl::SurfaceHandle argb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    shot.width = argb->w;
    shot.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
      shot.pixels.insert(shot.pixels.end(), row, row + argb->w);
    }
    if (!keepable || !std::getenv("ZOO_SCREENSHOT_DIR")) std::filesystem::remove(file);
    return shot;
  }

  // Where an object's box lands in the window, in pixels (y down).
  engine::sdl::PixelRect screenBox(std::string_view path) {
    const engine::Object& o = at(path);
    const engine::Vec3 p = o.worldPosition(), s = o.worldScale();
    return window.geometry().view.toPixels({p.x, p.y},
                                           {std::abs(o.size.x * s.x), std::abs(o.size.y * s.y)});
  }

  engine::sdl::Window window;
  bool opened = false;
};
