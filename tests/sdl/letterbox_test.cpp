// The canvas fitted into windows of any shape: as large as fits, centred, the room on the spare
// sides showing more of the canvas plane, and pointer positions there and on the canvas mapped
// back onto the same canvas points.
#include <gtest/gtest.h>

#include "engine/sdl/letterbox.h"

namespace {

struct FitCase {
  const char* name;
  int outputWidth, outputHeight;
  engine::sdl::PixelRect canvas;  // where the canvas lands
  engine::Bounds screen;          // the whole window in canvas pixels
};

class LetterboxTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxTest, FitsTheCanvasCentredAndMapsPointsBothWays) {
  const FitCase& c = GetParam();
  const engine::sdl::Letterbox view(c.outputWidth, c.outputHeight);
  const engine::sdl::PixelRect r = view.canvasRect();
  EXPECT_NEAR(r.x, c.canvas.x, 0.01f);
  EXPECT_NEAR(r.y, c.canvas.y, 0.01f);
  EXPECT_NEAR(r.w, c.canvas.w, 0.01f);
  EXPECT_NEAR(r.h, c.canvas.h, 0.01f);
  const engine::Bounds screen = view.screen();
  EXPECT_NEAR(screen.left, c.screen.left, 0.05f);
  EXPECT_NEAR(screen.bottom, c.screen.bottom, 0.05f);
  EXPECT_NEAR(screen.right, c.screen.right, 0.05f);
  EXPECT_NEAR(screen.top, c.screen.top, 0.05f);

  // The canvas's bottom left (y up) is the canvas rectangle's bottom left on screen (y down).
  const engine::Vec2 bottomLeft = view.toPixels({0, 0});
  EXPECT_NEAR(bottomLeft.x, r.x, 0.01f);
  EXPECT_NEAR(bottomLeft.y, r.bottom(), 0.01f);
  // Points on the canvas and in the room beside it.
  for (engine::Vec2 point :
       {engine::Vec2{0, 0}, engine::Vec2{540, 960}, engine::Vec2{1080, 1920},
        engine::Vec2{123.5f, 1700}, engine::Vec2{-150, 2050}, engine::Vec2{1200, -100}}) {
    const engine::Vec2 back = view.toCanvas(view.toPixels(point));
    EXPECT_NEAR(back.x, point.x, 0.01f);
    EXPECT_NEAR(back.y, point.y, 0.01f);
  }
}

const FitCase kFits[] = {
    {"phone_half_size", 540, 960, {0, 0, 540, 960}, {0, 0, 1080, 1920}},
    {"high_density_phone", 1440, 2560, {0, 0, 1440, 2560}, {0, 0, 1080, 1920}},
    {"square_window_room_left_and_right",
     1000,
     1000,
     {218.75f, 0, 562.5f, 1000},
     {-420, 0, 1500, 1920}},
    {"landscape_monitor", 1920, 1080, {656.25f, 0, 607.5f, 1080}, {-1166.67f, 0, 2246.67f, 1920}},
    {"phone_19_5_by_9_room_above_and_below",
     1080,
     2340,
     {0, 210, 1080, 1920},
     {0, -210, 1080, 2130}},
    {"phone_20_by_9_at_half_size", 540, 1200, {0, 120, 540, 960}, {0, -240, 1080, 2160}},
    {"zero_size_window", 0, 0, {0.2187f, 0, 0.5625f, 1}, {-420, 0, 1500, 1920}},
};
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
