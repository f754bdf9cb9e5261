#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/components.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "engine/sdl/window.h"

namespace {

using Ahead = engine::sdl::SceneDrawer::Ahead;

// One picture in an offscreen window: a box shown at a steady scale of 1.1, the way the map is.
class PaintAheadTest : public ::testing::Test {
 protected:
  PaintAheadTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::PaintOp rect;
    rect.w = 200;
    rect.h = 120;
    rect.radius = 20;
    engine::SpriteRecipe box{200, 120, {rect}};
    const engine::Sprite sprite = e.sprites().add("box", box);
    picture.add<engine::Image>().sprite = sprite;
    picture.size = {200, 120};
    picture.localScale = {1.1f, 1.1f, 1};
    engine::sdl::WindowOptions options;
    options.vsync = false;
    EXPECT_TRUE(window.open(options, e));
  }
  int paints() const { return window.stats().spritesPainted; }
  // A drawn frame; returns how many pictures it had to paint.
  int draw() {
    const int before = paints();
    window.draw(e);
    return paints() - before;
  }

  engine::TempDir dir;
  engine::Headless h{dir.path()};
  engine::Engine& e = h.engine;
  engine::Object& picture = e.sceneRoot().addChild("Picture");
  engine::sdl::Window window;
};

TEST_F(PaintAheadTest, AHiddenPictureIsPaintedAheadSoShowingItPaintsNothing) {
  picture.setActive(false);
  EXPECT_TRUE(window.paintAhead(e, Ahead::Shown, 8)) << "nothing shown, nothing to paint";
  EXPECT_EQ(paints(), 0);
  EXPECT_TRUE(window.paintAhead(e, Ahead::All, 8));
  EXPECT_EQ(paints(), 1);
  picture.setActive(true);
  EXPECT_EQ(draw(), 0);
}

TEST_F(PaintAheadTest, APictureThatComesToRestGetsACopyAtItsSizeOnScreenPaintedAhead) {
  // Growing: drawn from one copy painted at its step of size, not one per frame (and one for
  // the first frame, where it counted as at rest).
  int growing = 0;
  for (float s = 0.5f; s < 1.1f; s += 0.05f) {
    picture.localScale = {s, s, 1};
    growing += draw();
  }
  EXPECT_EQ(growing, 2);
  picture.localScale = {1.1f, 1.1f, 1};
  // At rest it shows the moving copy while its resting copy waits to be painted ahead.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(draw(), 0) << "frame " << i;
  const int before = paints();
  EXPECT_TRUE(window.paintAhead(e, Ahead::All, 8));
  EXPECT_EQ(paints(), before + 1) << "the copy at its size on screen";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(draw(), 0);
  EXPECT_TRUE(window.paintAhead(e, Ahead::All, 8));
  EXPECT_EQ(paints(), before + 1) << "nothing is left to paint";
}

TEST_F(PaintAheadTest, APictureNeitherDrawnNorPaintedAheadForAWhileIsDropped) {
  draw();
  for (bool aheadMeanwhile : {true, false}) {
    picture.setActive(false);
    for (int i = 0; i < 700; ++i) {
      draw();
      if (aheadMeanwhile) window.paintAhead(e, Ahead::All, 8);
    }
    picture.setActive(true);
    EXPECT_EQ(draw(), aheadMeanwhile ? 0 : 1) << (aheadMeanwhile ? "kept" : "dropped");
  }
}

}  // namespace
