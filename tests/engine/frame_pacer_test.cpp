/*
 * Drives a FramePacer with made-up clock times, so rates and naps are checked without real
 * waiting. stepsDue(now) says how many fixed steps to run, draw(now, ...) whether a picture is
 * drawn, and untilStep(now) how long the loop may sleep. The pacer keeps state between calls, so
 * each test or case has its own, and draw comes before untilStep where a nap is checked, because
 * the last draw decides it.
 */
#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

constexpr double kStart = 1000;

// Steps the pacer for a second of 60 Hz steps, the picture changing at every step or never;
// returns how many frames were drawn in the second after the first.
int drawnInSecondSecond(FramePacer& pacer, bool visible, bool lively, bool changing) {
  int drawn = 0;
  uint64_t look = 1;
  for (int i = 0; i < 120; ++i) {
    const double now = kStart + i * FramePacer::kStep;
    if (changing) ++look;
    const bool shown = pacer.draw(now, {visible, lively, false, [&] { return look; }, {}});
    // The first 60 steps are left out because a new pacer draws its first frame even of a still
    // picture, which would turn an expected 0 into 1.
    if (i >= 60 && shown) ++drawn;
  }
  return drawn;
}

TEST(FramePacer, DrawsAtTheRateTheMotionNeeds) {
  const struct {
    const char* what;
    bool visible, lively, changing, batterySaver;
    int drawn;
  } cases[] = {
      {"touched or a window opening", true, true, true, false, 60},
      {"only ambient motion", true, false, true, false, 30},
      {"the battery saver, even while touched", true, true, true, true, 30},
      {"a still picture, however lively", true, true, false, false, 0},
      {"a still picture", true, false, false, false, 0},
      {"a hidden window", false, true, true, false, 0},
  };
  for (const auto& c : cases) {
    FramePacer pacer;
    pacer.setBatterySaver(c.batterySaver);
    EXPECT_EQ(drawnInSecondSecond(pacer, c.visible, c.lively, c.changing), c.drawn) << c.what;
  }
}

// The fingerprint stays at 7 throughout, so each draw here has another cause: nothing drawn yet,
// damage, or coming back from hidden. Each cause gives one frame, not a run of them.
TEST(FramePacer, DrawsTheFirstFrameAndRedrawsWhatWasLostOnce) {
  FramePacer pacer;
  auto still = [] { return uint64_t(7); };
  double now = kStart;
  auto next = [&](bool visible, bool damaged) {
    now += FramePacer::kStep;
    return pacer.draw(now, {visible, false, damaged, still, {}});
  };
  EXPECT_TRUE(next(true, false));
  EXPECT_FALSE(next(true, false));
  EXPECT_TRUE(next(true, true)) << "uncovered or resized";
  EXPECT_FALSE(next(true, false));
  EXPECT_FALSE(next(false, false));
  EXPECT_TRUE(next(true, false)) << "shown again after being hidden";
  EXPECT_FALSE(next(true, false));
}

TEST(FramePacer, AfterATouchTheSmoothRateLingersBeforeFallingToTheAmbientOne) {
  FramePacer pacer;
  uint64_t look = 0;
  int smooth = 0, ambient = 0;
  for (int i = 0; i < 60; ++i) {
    const double now = kStart + i * FramePacer::kStep;
    const bool drawn = pacer.draw(now, {true, i == 0, false, [&] { return ++look; }, {}});
    (now - kStart < FramePacer::kLinger ? smooth : ambient) += drawn;
  }
  // Steps 0 to 14 are all drawn, then every second step: 16, 18 and so on to 58, which makes 22.
  EXPECT_EQ(smooth, 15);
  EXPECT_EQ(ambient, 22);
}

// The callback counts its own calls and returns a new value each time, so the picture looks
// changed whenever it is asked for. At the ambient rate only every second of the 60 steps asks,
// hence 30.
TEST(FramePacer, AsksForTheFingerprintOnlyWhenAFrameMayBeDrawn) {
  FramePacer pacer;
  int asked = 0;
  for (int i = 0; i < 60; ++i)
    pacer.draw(kStart + i * FramePacer::kStep,
               {true, false, false, [&] { return uint64_t(++asked); }, {}});
  EXPECT_EQ(asked, 30);
}

TEST(FramePacer, StepsSixtyTimesASecondAndCatchesUpAfterASleepInOneGo) {
  FramePacer pacer;
  int steps = 0;
  double now = kStart;
  // Woken every millisecond for a second: one step each 60th of a second, never more.
  for (; now < kStart + 1; now += 0.001) steps += pacer.stepsDue(now);
  EXPECT_NEAR(steps, 60, 1);
  EXPECT_LE(pacer.untilStep(now), FramePacer::kStep);

  // A quarter of a second asleep: its steps run at the next wake.
  now += 0.25;
  EXPECT_EQ(pacer.stepsDue(now), 15);
  EXPECT_EQ(pacer.stepsDue(now), 0);

  // A stall of ten seconds is not caught up beyond the most steps of one go.
  now += 10;
  EXPECT_EQ(pacer.stepsDue(now), FramePacer::kMostSteps);
  // The backlog beyond the limit is dropped, not kept for later: ten seconds hold 600 steps, yet
  // the next one is a full step away.
  EXPECT_NEAR(pacer.untilStep(now), FramePacer::kStep, 1e-9);
}

TEST(FramePacer, AStillPictureLetsTheLoopSleepATenthOfASecondAtATime) {
  FramePacer pacer;
  double now = kStart;
  auto still = [] { return uint64_t(1); };
  for (; now < kStart + FramePacer::kStillAfter; now += FramePacer::kStep) {
    pacer.stepsDue(now);
    pacer.draw(now, {true, false, false, still, {}});
    EXPECT_LE(pacer.untilStep(now), FramePacer::kStep) << "not still for long yet";
  }
  now += FramePacer::kStep;
  pacer.stepsDue(now);
  pacer.draw(now, {true, false, false, still, {}});
  EXPECT_NEAR(pacer.untilStep(now), FramePacer::kStep + FramePacer::kStillNap, 1e-9);
  now += FramePacer::kStep;
  pacer.stepsDue(now);
  // Only the lively flag differs here; the fingerprint is the same, so the nap ends without any
  // change of the picture.
  pacer.draw(now, {true, true, false, still, {}});
  EXPECT_LE(pacer.untilStep(now), FramePacer::kStep) << "a touch wakes it";
}

TEST(FramePacer, AHiddenWindowSleepsAQuarterOfASecondAtATime) {
  FramePacer pacer;
  pacer.stepsDue(kStart);
  pacer.draw(kStart, {false, false, false, [] { return uint64_t(1); }, {}});
  // Hiding lengthens the sleep at the first draw, with no wait like kStillAfter, and a visible
  // draw at the same instant takes it back.
  EXPECT_NEAR(pacer.untilStep(kStart), FramePacer::kStep + FramePacer::kHiddenNap, 1e-9);
  pacer.draw(kStart, {true, false, false, [] { return uint64_t(1); }, {}});
  EXPECT_NEAR(pacer.untilStep(kStart), FramePacer::kStep, 1e-9);
}

}  // namespace
