/*
 * Checks the engine's timed work: tweens with their delays, loops, cancelling and reduced motion,
 * routines that wait, easing curves, dates, seeded random draws, and whether a frame counts as
 * lively. The engine tests share one pattern: make an object, bind work to it, push time forward
 * through e.frame(dt), then read the object or a counter. Frame lengths are chosen to land on the
 * ends of delays and tweens. The date, random and easing tests need no engine.
 */
#include <gtest/gtest.h>

#include "engine/easing.h"
#include "engine_fixture.h"

using engine::Ease;
using engine::Object;

namespace {

// Frames of 0.1 s cut 0.4 s into four steps: 0.25, 0.5, 0.75 and 1. The start value 0 is not
// reported, and the two extra frames must add neither a step nor a second completion.
TEST_F(EngineTest, ValueTweenReportsEveryStepAndCompletesOnce) {
  Object& o = make("o");
  std::vector<float> values;
  int done = 0;
  e.tweens()
      .value(o, 0, 1, 0.4f)
      .setOnUpdate([&](float v) { values.push_back(v); })
      .setOnComplete([&] { ++done; });
  for (int i = 0; i < 6; ++i) e.frame(0.1f);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[0], 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(values[3], 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(e.tweens().isTweening(o));
}

TEST_F(EngineTest, TweensKeepRunningOnHiddenObjects) {
  Object& o = make("o");
  // The second argument picks the axis, 0 for x and 1 for y; three frames of 0.25 s make up the
  // whole move.
  e.tweens().moveLocal(o, 1, 100, 0.75f);
  o.setActive(false);
  for (int i = 0; i < 3; ++i) e.frame(0.25f);
  EXPECT_FLOAT_EQ(o.localPosition.y, 100);
}

TEST_F(EngineTest, DelayPostponesAndCapturesTheStartWhenItBegins) {
  Object& o = make("o");
  e.tweens().moveLocal(o, 0, 1200, 1).setDelay(0.5f);
  e.frame(0.25f);
  o.localPosition.x = 200;  // moved before the delay ended: the tween starts from here
  e.frame(0.25f);
  e.frame(0.5f);
  // Half of the 1 s move from 200 to 1200 gives 700; a start captured when the tween was made
  // would give 600.
  EXPECT_FLOAT_EQ(o.localPosition.x, 700);
}

TEST_F(EngineTest, CancelStopsEveryTweenOfTheObjectWithoutCompletion) {
  Object& o = make("o");
  Object& other = make("other");
  int done = 0;
  e.tweens().scale(o, {2, 2, 2}, 1).setOnComplete([&] { ++done; });
  e.tweens().moveLocal(o, 1, 50, 1).setOnComplete([&] { ++done; });
  e.tweens().moveLocal(other, 1, 50, 1);
  e.frame(0.5f);
  e.tweens().cancel(o);
  EXPECT_FALSE(e.tweens().isTweening(o));
  EXPECT_TRUE(e.tweens().isTweening(other));
  e.frame(1);
  EXPECT_EQ(done, 0);
  // Cancelled halfway from 1 to 2, the scale stays at 1.5: it neither jumps to its end nor goes
  // back.
  EXPECT_FLOAT_EQ(o.localScale.x, 1.5f);
}

TEST_F(EngineTest, PingPongDoesNotDriftOverAThousandLoops) {
  Object& o = make("o");
  o.localPosition.y = 500;
  e.tweens().moveLocal(o, 1, 520, 1).setLoopPingPong();
  // 1000 loops of up and down at 60 frames per second.
  for (int i = 0; i < 2000 * 60; ++i) e.frame(1.f / 60);
  // Up and down take 1 s each, so 2000 legs end at the start. At 20 units a second, the tolerance
  // of 0.01 allows a timing error of only 0.0005 s in all.
  EXPECT_NEAR(o.localPosition.y, 500, 0.01);
  for (int i = 0; i < 60; ++i) e.frame(1.f / 60);
  EXPECT_NEAR(o.localPosition.y, 520, 0.01);
  EXPECT_TRUE(e.tweens().isTweening(o));
}

TEST_F(EngineTest, DelaysDoNotDriftOverAThousandChainedPasses) {
  Object& o = make("o");
  int passes = 0;
  std::function<void()> pass = [&] {
    ++passes;
    // Each completion starts the next pass from inside the callback. pass is captured by reference
    // so that it can name itself, and must outlive the last frame that can call it.
    e.tweens().value(o, 0, 1, 0.3f).setDelay(0.2f).setOnComplete(pass);
  };
  e.tweens().value(o, 0, 1, 0.3f).setDelay(0.2f).setOnComplete(pass);
  // Each pass lasts 0.5 s; frames of 0.1 s land exactly on the ends.
  for (int i = 0; i < 5000; ++i) e.frame(0.1f);
  // 5000 frames of 0.1 s are 500 s, or 1000 passes of 0.5 s. One frame lost at each hand-over
  // would leave only 833.
  EXPECT_EQ(passes, 1000);
}

// Moves and scales show their ends at once and still end after their time; a loop rests where
// it started; a value tween (a fade) runs as ever.
TEST_F(EngineTest, ReducedMotionJumpsMovesToTheirEndsAndKeepsTheirTimes) {
  e.tweens().setReducedMotion(true);
  Object& o = make("o");
  Object& bob = make("bob");
  int done = 0;
  float faded = 1;
  e.tweens().moveLocal(o, 1, 100, 0.5f).setDelay(0.2f).setOnComplete([&] { ++done; });
  e.tweens().scale(bob, {2, 2, 1}, 0.3f).setLoopPingPong();
  e.tweens().value(o, 1, 0, 0.4f).setOnUpdate([&](float v) { faded = v; });
  e.frame(0.1f);
  EXPECT_EQ(o.localPosition.y, 0) << "still waiting for its delay";
  e.frame(0.2f);
  // At 0.3 s the delay of 0.2 s is over, so the move already shows its end, yet it completes only
  // at 0.7 s. The fade is three quarters through its 0.4 s, hence 0.25.
  EXPECT_EQ(o.localPosition.y, 100);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(faded, 0.25f, 1e-5);
  for (int i = 0; i < 5; ++i) e.frame(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(bob.localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(e.tweens().partwayMoves(), 0u);
}

TEST_F(EngineTest, TweensDieWithTheirObject) {
  Object& o = make("o");
  int updates = 0;
  e.tweens().value(o, 0, 1, 1).setOnUpdate([&](float) { ++updates; });
  e.frame(0.1f);
  o.destroy();  // outside a frame the object is freed at once, and its tweens with it
  e.frame(0.1f);
  e.frame(0.1f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(e.tweens().count(), 0u);
}

TEST_F(EngineTest, RoutinesWaitThenRunAndStopWithTheirOwner) {
  Object& owner = make("owner");
  Object& hidden = make("hidden");
  int ran = 0, hiddenRan = 0;
  e.routines().after(owner, 2, [&] { ++ran; });
  e.routines().after(hidden, 2, [&] { ++hiddenRan; });
  hidden.setActive(false);
  for (int i = 0; i < 19; ++i) e.frame(0.1f);
  EXPECT_EQ(ran, 0);
  e.frame(0.1f);
  EXPECT_EQ(ran, 1);
  hidden.setActive(true);
  e.frame(5);
  // Hiding the owner drops its routine rather than pausing it: showing it again and waiting 5 s
  // more runs nothing.
  EXPECT_EQ(hiddenRan, 0);
}

struct EaseCase {
  Ease ease;
  float t, expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MapsProgress) {
  const auto& c = GetParam();
  // The last two arguments are the overshoot and the period, which shape the elastic curve: at
  // 0.25 its wave is at a peak and gives 1 + 2^-2.5, or 1.17678.
  EXPECT_NEAR(engine::applyEase(c.ease, c.t, 1, 0.5f), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.29289f},
                      EaseCase{Ease::OutSine, 0.5f, 0.70711f}, EaseCase{Ease::OutSine, 1, 1},
                      EaseCase{Ease::OutBack, 1, 1}, EaseCase{Ease::OutElastic, 0, 0},
                      EaseCase{Ease::OutElastic, 1, 1},
                      // overshoot 1, period 0.5: above 1 after a quarter
                      EaseCase{Ease::OutElastic, 0.25f, 1.17678f}));

TEST(DateTimeTest, SecondsRoundTripAndValidity) {
  const engine::DateTime t{2024, 2, 29, 23, 59, 59};
  EXPECT_TRUE(t.isValid());
  EXPECT_EQ(engine::DateTime::fromSeconds(t.toSeconds()), t);
  EXPECT_EQ(t.plusSeconds(1), (engine::DateTime{2024, 3, 1, 0, 0, 0}));
  EXPECT_EQ(engine::DateTime{}.toSeconds(), 0);
  for (const engine::DateTime bad :
       {engine::DateTime{2023, 2, 29, 0, 0, 0}, engine::DateTime{2024, 13, 1, 0, 0, 0},
        engine::DateTime{2024, 1, 0, 0, 0, 0}, engine::DateTime{0, 1, 1, 0, 0, 0},
        engine::DateTime{99999, 1, 1, 0, 0, 0}, engine::DateTime{2024, 1, 1, 0, 0, 61}}) {
    EXPECT_FALSE(bad.isValid());
  }
}

TEST(RandomTest, SameSeedSameDrawsWithinBounds) {
  engine::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.between(-1, 1);
    EXPECT_EQ(x, b.between(-1, 1));
    EXPECT_GE(x, -1);
    EXPECT_LE(x, 1);
  }
}

}  // namespace

namespace {

TEST_F(EngineTest, OnlyAShownTweenThatIsNotAmbientMakesTheFrameLively) {
  const struct {
    const char* what;
    bool ambient, hidden;
    float delay;
    bool lively;
  } cases[] = {
      {"a window opening", false, false, 0, true},
      {"traffic", true, false, 0, false},
      {"a window still waiting for its delay", false, false, 1, false},
      {"a tween of a hidden object", false, true, 0, false},
  };
  for (const auto& c : cases) {
    Object& o = make(c.what);
    auto& tween = e.tweens().moveLocal(o, 0, 100, 2).setDelay(c.delay);
    if (c.ambient) tween.setAmbient();
    o.setActive(!c.hidden);
    e.frame(0.1f);
    EXPECT_EQ(e.lively(), c.lively) << c.what;
    // Without this the first case's 2 s move would still run in the next cases' 0.1 s frames and
    // make them lively too.
    e.tweens().cancel(o);
  }
}

TEST_F(EngineTest, ATouchOrABehavioursAskMakesTheFrameLively) {
  e.frame(0.1f);
  EXPECT_FALSE(e.lively());
  e.input().pointerDown({10, 10});
  e.frame(0.1f);
  EXPECT_TRUE(e.lively()) << "the pointer held";
  e.input().pointerUp({10, 10});
  e.frame(0.1f);
  EXPECT_TRUE(e.lively()) << "the tap";
  e.frame(0.1f);
  EXPECT_FALSE(e.lively());
  Recorder& r = make("r").add<Recorder>(calls, "r");
  // The touch has stopped counting by now, so it is this request, made at each update, that makes
  // the frame lively.
  r.onUpdate = [this] { e.keepLively(); };
  e.frame(0.1f);
  e.frame(0.1f);
  EXPECT_TRUE(e.lively()) << "asked by a behaviour";
}

}  // namespace
