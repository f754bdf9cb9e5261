#include "engine/sdl/draw_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::sdl::DrawList;
using engine::sdl::SurfaceHandle;
using engine::sdl::TextureHandle;

constexpr int kWidth = 240, kHeight = 200;

// A software renderer drawing into a surface of the window's usual format, with textures: a
// picture with soft, partly transparent edges, an opaque ground and a board taller than the
// output.
struct Output {
  explicit Output(int height = kHeight) : height(height) {}
  int height;
  SurfaceHandle surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_RGB888)};
  engine::sdl::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
  TextureHandle soft = Texture([](int x, int y) {
    const Uint32 alpha = Uint32(std::min(255, 8 * std::min({x, y, 31 - x, 31 - y}) + 40));
    return alpha << 24 | Uint32(x * 8) << 16 | Uint32(y * 8) << 8 | 0x40;
  });
  TextureHandle ground =
      Texture([](int x, int y) { return 0xff000000u | Uint32(((x ^ y) & 31) * 8); }, 200, 180);
  TextureHandle board = Texture(
      [](int x, int y) { return 0xff000000u | Uint32(x & 63) << 16 | Uint32(y & 127) << 8; },
      kWidth, 4 * kHeight);

  template <class Pixel>
  TextureHandle Texture(Pixel pixel, int w = 32, int h = 32) {
    std::vector<Uint32> pixels(size_t(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[size_t(y * w + x)] = pixel(x, y);
    TextureHandle t(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, w, h));
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), w * 4);
    return t;
  }
  std::vector<Uint8> pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return {p, p + size_t(surface->pitch) * size_t(height)};
  }
};

void Copy(DrawList& list, SDL_Texture* texture, SDL_FRect dst, SDL_Color mod, SDL_BlendMode blend,
          bool ex = false, double angle = 0) {
  DrawList::Copy c;
  c.texture = texture;
  c.dst = dst;
  c.mod = mod;
  c.blend = blend;
  c.ex = ex;
  c.angle = angle;
  list.copy(c);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Frame t of a board of overlapping pictures, plain, scaled, turned and off whole pixels (its
// ground shaded in frames 6 and 7, the turned one turning from frame 10), and a picture moving
// over them inside a clip.
void Record(DrawList& list, const Output& out, int t) {
  auto copy = [&](SDL_Texture* texture, SDL_FRect dst, SDL_Color mod, SDL_BlendMode blend,
                  bool ex = false,
                  double angle = 0) { Copy(list, texture, dst, mod, blend, ex, angle); };
  const SDL_Rect all{0, 0, kWidth, kHeight}, window{10, 10, 150, 150};
  list.clear({16, 18, 24, 255});
  list.clip(&all);
  const Uint8 shade = t == 6 || t == 7 ? 90 : 255;
  copy(out.ground.get(), {0, 0, 200, 180}, {shade, 255, 255, 255}, SDL_BLENDMODE_NONE);
  copy(out.soft.get(), {20, 30, 64, 64}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
  copy(out.soft.get(), {50.5f, 50.25f, 100, 80}, {200, 255, 128, 200}, SDL_BLENDMODE_BLEND);
  copy(out.soft.get(), {90.5f, 70.25f, 32, 32}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
  list.fill({30, 120, 150, 40}, {255, 255, 255, 100}, SDL_BLENDMODE_BLEND);
  const double turn = t >= 10 ? (t - 10) * 20 : 0;
  copy(out.soft.get(), {120, 20, 60, 60}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true,
       30 + turn);
  list.clip(&window);
  copy(out.soft.get(), {float(t * 9), 40, 48, 48}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
  list.clip(nullptr);
  list.fill({float(200 - t * 5), 150, 30, 30}, {200, 40, 40, 255}, SDL_BLENDMODE_NONE);
}

// A frame drawn again only where it changed shows exactly the pixels of the same frame drawn
// whole, while the board holds still, when it changes and after; and while the board holds
// still, only the places around the moving pictures are drawn again.
TEST(DrawList, FramesDrawnInPlacesShowTheSamePixelsAsFramesDrawnWhole) {
  Output kept, whole;
  ASSERT_TRUE(kept.renderer && whole.renderer);
  DrawList keeping(kept.renderer.get(), [&] { return kept.surface.get(); });
  DrawList drawing(whole.renderer.get());
  for (int t = 0; t < 14; ++t) {
    Record(keeping, kept, t);
    Record(drawing, whole, t);
    keeping.finish();
    drawing.finish();
    SDL_RenderFlush(kept.renderer.get());
    SDL_RenderFlush(whole.renderer.get());
    EXPECT_TRUE(kept.pixels() == whole.pixels()) << "frame " << t;
    const bool still = t != 0 && t != 6 && t != 8;
    const long long all = kWidth * kHeight;
    EXPECT_EQ(keeping.redrawnPixels() < all, still) << "frame " << t;
    // What a frame drawn in places changed is what it drew: the rest stays as shown before.
    ASSERT_EQ(keeping.changedOnly() != nullptr, still) << "frame " << t;
    if (still) {
      long long changed = 0;
      for (const SDL_Rect& r : *keeping.changedOnly()) changed += (long long)r.w * r.h;
      EXPECT_EQ(changed, keeping.redrawnPixels()) << "frame " << t;
    }
    EXPECT_EQ(drawing.redrawnPixels(), all);
  }
}

// Frame t of a board scrolled down 7 pixels a frame (its pictures on whole pixels, one of them
// scaled, one inside a clip that stays) under a bar and a button that stay, on a tall output.
constexpr int kTall = 3 * kHeight;
void RecordScrolled(DrawList& list, const Output& out, int t) {
  const float y = float(7 * t - 150);
  const SDL_Rect all{0, 0, kWidth, kTall}, window{30, 250, 120, 80};
  list.clear({16, 18, 24, 255});
  list.clip(&all);
  Copy(list, out.board.get(), {0, y, kWidth, 4 * kHeight}, kWhite, SDL_BLENDMODE_NONE);
  Copy(list, out.soft.get(), {40, y + 330, 32, 32}, kWhite, SDL_BLENDMODE_BLEND);
  Copy(list, out.soft.get(), {100, y + 450, 64, 48}, {200, 255, 128, 200}, SDL_BLENDMODE_BLEND);
  list.fill({20, y + 520, 60, 20}, {255, 255, 255, 100}, SDL_BLENDMODE_BLEND);
  list.clip(&window);
  Copy(list, out.soft.get(), {60, y + 400, 32, 32}, kWhite, SDL_BLENDMODE_BLEND);
  list.clip(&all);
  list.fill({0, float(kTall - 16), float(kWidth), 16}, {30, 30, 30, 255}, SDL_BLENDMODE_NONE);
  Copy(list, out.soft.get(), {200, 480, 32, 32}, kWhite, SDL_BLENDMODE_BLEND);
  list.clip(nullptr);
}

// A scrolled frame moves the last one and draws what it uncovered and what did not move with
// it: the pixels of the frame drawn whole, from far less drawing.
TEST(DrawList, ScrolledFramesShowTheSamePixelsAsFramesDrawnWhole) {
  Output kept(kTall), whole(kTall);
  ASSERT_TRUE(kept.renderer && whole.renderer);
  DrawList keeping(kept.renderer.get(), [&] { return kept.surface.get(); });
  DrawList drawing(whole.renderer.get());
  for (int t = 0; t < 12; ++t) {
    RecordScrolled(keeping, kept, t);
    RecordScrolled(drawing, whole, t);
    keeping.finish();
    drawing.finish();
    SDL_RenderFlush(kept.renderer.get());
    SDL_RenderFlush(whole.renderer.get());
    EXPECT_TRUE(kept.pixels() == whole.pixels()) << "frame " << t;
    if (t > 0) {
      EXPECT_LT(keeping.redrawnPixels(), kWidth * kTall / 2) << "frame " << t;
      EXPECT_EQ(keeping.changedOnly(), nullptr) << "a moved frame changes the whole output";
    }
  }
}

}  // namespace
