#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/components.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "engine/sdl/paced_drawing.h"
#include "engine/sdl/window.h"
#include "portable.h"

namespace {

using Ahead = engine::sdl::SceneDrawer::Ahead;

// One picture in an offscreen window: a box shown at a steady scale of 1.1, the way the map is.
class PaintAheadTest : public ::testing::Test {
 protected:
  PaintAheadTest() {
    portable::SetVariable("SDL_VIDEODRIVER", "offscreen", false);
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
  // Another picture of its own sprite, shown or hidden.
  engine::Object& addPicture(const std::string& name, bool shown) {
    engine::PaintOp ellipse;
    ellipse.kind = engine::PaintOp::Kind::Ellipse;
    ellipse.x = ellipse.y = ellipse.w = ellipse.h = 50;
    engine::Object& o = e.sceneRoot().addChild(name);
    o.add<engine::Image>().sprite = e.sprites().add(name, {100, 100, {ellipse}});
    o.size = {100, 100};
    o.setActive(shown);
    return o;
  }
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
  // In one call, or a band of rows a call where the time its paints took says it would not fit.
  for (int call = 0; call < 4 && !window.paintAhead(e, Ahead::All, 8); ++call) {
  }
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

TEST_F(PaintAheadTest, PaintingAheadStopsAtTheFirstPictureExpectedToOverrunTheBudget) {
  for (int i = 0; i < 3; ++i) addPicture("more" + std::to_string(i), false);
  // With no time to spare, each call paints the one band of rows it may always paint: the
  // box's 66 rows take two calls, the other pictures' 50 rows one each.
  const int paintedAfter[] = {0, 1, 2, 3, 4};
  for (int call = 0; call < 5; ++call) {
    EXPECT_EQ(window.paintAhead(e, Ahead::All, 0), call == 4) << "call " << call;
    EXPECT_EQ(paints(), paintedAfter[call]) << "call " << call;
  }
  for (int i = 0; i < 3; ++i) addPicture("plenty" + std::to_string(i), false);
  EXPECT_TRUE(window.paintAhead(e, Ahead::All, 1000));
  EXPECT_EQ(paints(), 7) << "time for every picture";
}

TEST_F(PaintAheadTest, APicturesNewEmojiAreRenderedInAStepBeforeTheOneThatPaintsIt) {
  engine::PaintOp glyph;
  glyph.kind = engine::PaintOp::Kind::Glyph;
  glyph.text = "🦒";
  glyph.x = glyph.y = 50;
  glyph.h = 80;
  picture.get<engine::Image>()->sprite = e.sprites().add("giraffe", {100, 100, {glyph}});
  // With no time to spare, rendering the emoji is the step's work; the picture waits.
  EXPECT_FALSE(window.paintAhead(e, Ahead::All, 0));
  EXPECT_EQ(window.stats().spritesPrepared, 1);
  EXPECT_EQ(paints(), 0);
  // Then its 66 rows, a band a call.
  EXPECT_FALSE(window.paintAhead(e, Ahead::All, 0));
  EXPECT_TRUE(window.paintAhead(e, Ahead::All, 0));
  EXPECT_EQ(paints(), 1);
  EXPECT_EQ(window.stats().spritesPrepared, 1) << "its emoji were rendered once";
}

TEST_F(PaintAheadTest, AStepPaintsTheNextFramesPicturesOrDrawsItNeverBoth) {
  engine::sdl::PacedDrawing drawing(window);
  double now = 0;
  auto step = [&] { return drawing.afterSteps(e, now += 0.1); };
  EXPECT_TRUE(step()) << "the first frame";
  EXPECT_EQ(paints(), 1);
  addPicture("shown", true);
  addPicture("hidden", false);
  EXPECT_FALSE(step()) << "the new picture is painted, the last frame stays";
  EXPECT_EQ(paints(), 2) << "the hidden one waits for a step with nothing else to do";
  EXPECT_TRUE(step());
  EXPECT_EQ(paints(), 2) << "drawn without painting";
  EXPECT_FALSE(step()) << "nothing changed";
  EXPECT_EQ(paints(), 3) << "the hidden picture, painted ahead";
}

}  // namespace
