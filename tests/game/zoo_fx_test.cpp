/*
 * Checks the short effects of the game: the pool of rising texts, the image fades and the window
 * pop animations. Each test starts an effect, steps a number of frames at 60 per second, and reads
 * position, scale, opacity and active state from the engine objects. The frame counts are
 * therefore the durations under test, and changing a duration means changing them too.
 */
#include <string>

#include "fx/animation_controller.h"
#include "fx/fade_out.h"
#include "fx/floating_numbers.h"
#include "game_fixture.h"

namespace {

class FloatingTexts : public GameTest {
 protected:
  void SetUp() override { loadZoo(1); }
  FloatingNumbers& floating() { return *game()._fsScript; }
};

TEST_F(FloatingTexts, SlotsAreHandedOutInTurnAndTheTwentyFirstReusesTheFirst) {
  FloatingNumbers& f = floating();
  // The index is read before each emit, so it names the slot about to be used. After the last slot
  // it wraps to 0.
  for (int i = 0; i < FloatingNumbers::TEXTS_COUNT; ++i) {
    EXPECT_EQ(f._iCurrentIdx, i);
    f.EmitText("+" + std::to_string(i), {100, 200, 0});
  }
  EXPECT_EQ(f._iCurrentIdx, 0);
  for (int i = 0; i < FloatingNumbers::TEXTS_COUNT; ++i)
    EXPECT_EQ(f._lblAllTexts[i]->text, "+" + std::to_string(i));
  f.EmitText("again", {300, 400, 0});
  EXPECT_EQ(f._lblAllTexts[0]->text, "again");
  EXPECT_EQ(f._iCurrentIdx, 1);
  // The extra emit above must not have created an object: the pool keeps its size and slot 0 is
  // overwritten.
  EXPECT_EQ(f.object().childCount(), size_t(FloatingNumbers::TEXTS_COUNT + 1));  // + template
}

// The canvas draws its children in order: the amounts go under the header, the goal line and
// every window with its dim.
TEST_F(FloatingTexts, AmountsAreDrawnUnderTheHeaderAndTheWindows) {
  const auto& children = at("Canvas").children();
  auto place = [&children](const std::string& name) {
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]->name() == name) return int(i);
    // -1 is below any real index, so a window from the list below that is absent from the canvas
    // fails its comparison.
    return -1;
  };
  const int amounts = place("FloatingNumbers");
  ASSERT_GE(amounts, 0);
  EXPECT_GT(amounts, place("Zoo")) << "over the board";
  for (const char* over :
       {"Header", "Goal", "UpgradeWindow", "MainBuilding", "BonusWheel", "WelcomeBack", "Pause"}) {
    SCOPED_TRACE(over);
    EXPECT_GT(place(over), amounts);
  }
}

TEST_F(FloatingTexts, ARiseEndsHiddenHigherSmallerAndTransparent) {
  FloatingNumbers& f = floating();
  f.EmitText("+11", {250, 600, 0});
  engine::Object& slot = *f._goAllTexts[0];
  EXPECT_TRUE(slot.activeSelf());
  EXPECT_FLOAT_EQ(f._cgAllTexts[0]->alpha, 1);
  // Over 45 frames the text climbs 100 units, from 600 to 700, shrinks to 0.8 and fades out, and
  // its slot is switched off.
  frames(45);  // 0.75 s
  EXPECT_FALSE(slot.activeSelf());
  EXPECT_NEAR(slot.worldPosition().y, 700, 0.01f);
  EXPECT_NEAR(slot.worldPosition().x, 250, 0.01f);
  EXPECT_NEAR(slot.localScale.x, 0.8f, 1e-4f);
  EXPECT_NEAR(f._cgAllTexts[0]->alpha, 0, 1e-4f);
}

TEST_F(FloatingTexts, AReusedSlotStartsAFreshRise) {
  FloatingNumbers& f = floating();
  f.EmitText("first", {0, 0, 0});
  frames(30);
  // Filling the remaining slots brings the index round to slot 0, whose first rise is 30 frames
  // old and still running.
  for (int i = 1; i < FloatingNumbers::TEXTS_COUNT; ++i) f.EmitText("x", {0, 0, 0});
  f.EmitText("second", {500, 500, 0});
  // 30 + 20 = 50 frames is past the 45 of the first rise. If that rise were still running, its end
  // would hide the slot under the second text.
  frames(20);  // the first rise would have ended here
  EXPECT_TRUE(f._goAllTexts[0]->activeSelf());
  // 20 + 25 = 45 frames complete the second rise, which ends 100 above its own start of 500.
  frames(25);
  EXPECT_FALSE(f._goAllTexts[0]->activeSelf());
  EXPECT_NEAR(f._goAllTexts[0]->worldPosition().y, 600, 0.01f);
}

class Fades : public GameTest {
 protected:
  void SetUp() override {
    loadZoo(1);
    engine::Object& o = e.sceneRoot().addChild("Backdrop");
    img = &o.add<engine::Image>();
    // The opacity of 0.9 differs from the 0 and 0.5 that FadeImage starts from, so the tests can
    // tell a fixed start from one that takes the current value.
    img->color = {0.2f, 0.3f, 0.4f, 0.9f};
  }
  engine::Image* img = nullptr;
  AnimationController& animations = AnimationController::Instance();
};

TEST_F(Fades, FadingInShowsTheImageFromZeroToHalf) {
  img->object().setActive(false);
  bool done = false;
  animations.FadeImage(*img, 0.5f, [&] { done = true; });
  EXPECT_TRUE(img->object().activeSelf());
  EXPECT_FLOAT_EQ(img->color.a, 0);
  // A fade lasts 6 frames, 0.1 s: the callback must not have run after 3 and must have run after
  // 6.
  frames(3);
  EXPECT_FALSE(done);
  frames(3);
  EXPECT_TRUE(done);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-4f);
  // Clearing the alpha on the left side leaves only red, green and blue to compare: the fade must
  // not touch them.
  EXPECT_EQ(img->color.withAlpha(0), (engine::Color{0.2f, 0.3f, 0.4f, 0}));
}

TEST_F(Fades, FadingOutStartsAtHalfRunsTheCallbackAtTheEndAndNeverHides) {
  bool done = false;
  animations.FadeImage(*img, 0, [&] {
    done = true;
    // Checked inside the callback, so the final opacity has to be set before the callback runs.
    EXPECT_NEAR(img->color.a, 0, 1e-4f);
  });
  EXPECT_FLOAT_EQ(img->color.a, 0.5f);
  frames(6);
  EXPECT_TRUE(done);
  EXPECT_TRUE(img->object().activeSelf());
  // The callback may be left out.
  animations.FadeImage(*img, 0);
  frames(6);
  EXPECT_TRUE(img->object().activeSelf());
  EXPECT_FLOAT_EQ(img->color.r, 0.2f);
}

TEST_F(Fades, FadeOutStartsFromTheCurrentOpacity) {
  bool done = false;
  Defines::FadeOut(*img, [&] { done = true; });
  EXPECT_FLOAT_EQ(img->color.a, 0.9f);
  frames(3);
  // Halfway through the 6 frames the opacity is half of 0.9. The tolerance leaves room for frame
  // rounding.
  EXPECT_NEAR(img->color.a, 0.45f, 0.02f);
  frames(3);
  EXPECT_TRUE(done);
  EXPECT_NEAR(img->color.a, 0, 1e-4f);
  EXPECT_TRUE(img->object().activeSelf());
}

TEST_F(Fades, WindowsPopInAndShrinkAway) {
  engine::Object& window = img->object();
  window.localPosition = {300, 300, 0};
  window.setActive(false);
  animations.ShowWindowAnimation(window, false);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FLOAT_EQ(window.localScale.x, 0.9f);
  frames(31);
  EXPECT_NEAR(window.localScale.x, 1, 1e-3f);
  EXPECT_EQ(window.localPosition, (engine::Vec3{300, 300, 0}));
  // With true the window is moved to the world origin, while false above left it at 300, 300.
  animations.ShowWindowAnimation(window, true);
  EXPECT_EQ(window.worldPosition(), (engine::Vec3{0, 0, 0}));

  frames(31);
  animations.HideWindowAnimation(window);
  frames(7);
  EXPECT_TRUE(window.activeSelf());
  // The window shrinks to half its size and is still active at this point.
  EXPECT_NEAR(window.localScale.x, 0.5f, 1e-4f);
}

}  // namespace
