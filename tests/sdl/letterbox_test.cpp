// The canvas fitted into windows of any shape: as large as fits, centred, bars on the spare
// sides, and pointer positions mapped back onto the same canvas points.
#include <gtest/gtest.h>

#include "engine/sdl/letterbox.h"

namespace {

struct FitCase {
  const char* name;
  int outputWidth, outputHeight;
  engine::sdl::PixelRect canvas;  // where the canvas lands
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

  // The canvas's bottom left (y up) is the canvas rectangle's bottom left on screen (y down).
  const engine::Vec2 bottomLeft = view.toPixels({0, 0});
  EXPECT_NEAR(bottomLeft.x, r.x, 0.01f);
  EXPECT_NEAR(bottomLeft.y, r.bottom(), 0.01f);
  for (engine::Vec2 point : {engine::Vec2{0, 0}, engine::Vec2{540, 960}, engine::Vec2{1080, 1920},
                             engine::Vec2{123.5f, 1700}}) {
    const engine::Vec2 back = view.toCanvas(view.toPixels(point));
    EXPECT_NEAR(back.x, point.x, 0.01f);
    EXPECT_NEAR(back.y, point.y, 0.01f);
  }
}

const FitCase kFits[] = {
    {"phone_half_size", 540, 960, {0, 0, 540, 960}},
    {"high_density_phone", 1440, 2560, {0, 0, 1440, 2560}},
    {"square_window_bars_left_and_right", 1000, 1000, {218.75f, 0, 562.5f, 1000}},
    {"landscape_monitor", 1920, 1080, {656.25f, 0, 607.5f, 1080}},
    {"tall_phone_bars_above_and_below", 1080, 2400, {0, 240, 1080, 1920}},
    {"zero_size_window", 0, 0, {0.2187f, 0, 0.5625f, 1}},
};
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
