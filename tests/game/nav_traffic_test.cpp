#include <algorithm>
#include <cmath>
#include <vector>

#include "fx/traffic.h"
#include "game/game_fixture.h"

namespace {

// Watches the road of a zoo for some minutes and checks every pass of both lanes.
class TrafficTest : public GameTest {
 protected:
  static constexpr float kStep = 0.05f;

  TrafficTest() { loadZoo(1); }
  Traffic& traffic() { return *game().trafficScript; }
  bool lookIs(const engine::Object& car, int look) {
    return car.get<engine::Image>()->sprite == traffic().sprCars[look];
  }
};

// One pass of a vehicle: when it left its start point and when it reached the end.
struct Pass {
  double left = -1, arrived = -1;
  bool stopLook = false;
  double stoppedFor = 0;
};

TEST_F(TrafficTest, LanesKeepTheirRules) {
  Traffic& t = traffic();
  const float startX = t.tPoints[0]->localPosition.x;
  const float stopX = t.tPoints[2]->localPosition.x;
  std::vector<Pass> lane1, lead, follower;
  float lastX[3] = {startX, startX, startX};
  bool atStart[3] = {true, true, true};

  double now = 0;
  for (int frame = 0; frame < 6000; ++frame, now += kStep) {
    e.frame(kStep);
    for (int i = 0; i < 3; ++i) {
      const engine::Object& car = *t.goCars[i];
      if (!car.activeSelf()) continue;
      const float x = car.localPosition.x;
      SCOPED_TRACE(testing::Message() << "car " << i << " at " << now << " s");
      ASSERT_FLOAT_EQ(car.localPosition.y, t.tPoints[i == 0 ? 0 : 1]->localPosition.y);
      ASSERT_GE(x, startX);
      ASSERT_LE(x, Traffic::kRoadEnd);
      ASSERT_FALSE(i != 0 && lookIs(car, 0)) << "the stopping look never drives lane 2";
      const bool resent = x == startX && lastX[i] > startX && lastX[i] < Traffic::kRoadEnd;
      ASSERT_FALSE(i == 2 && resent) << "the follower was sent again before it reached the end";
      std::vector<Pass>& passes = i == 0 ? lane1 : i == 1 ? lead : follower;
      if (x == startX) {
        // A lane starts its next pass in the frame in which the last one ends.
        if (!atStart[i] && !passes.empty() && passes.back().arrived < 0)
          passes.back().arrived = now;
        atStart[i] = true;
      } else if (atStart[i]) {
        atStart[i] = false;
        passes.push_back({now, -1, i == 0 && lookIs(car, 0)});
      }
      if (!passes.empty() && x == Traffic::kRoadEnd && passes.back().arrived < 0)
        passes.back().arrived = now;
      if (i == 0 && !passes.empty() && x == stopX) passes.back().stoppedFor += kStep;
      lastX[i] = x;
    }
  }

  int stops = 0;
  for (const Pass& p : lane1) {
    if (p.arrived < 0) continue;
    if (p.stopLook) {
      ++stops;
      EXPECT_NEAR(p.stoppedFor, 2.0, 2 * kStep) << "a stopping vehicle waits 2 s";
    } else {
      EXPECT_EQ(p.stoppedFor, 0);
      EXPECT_GE(p.arrived - p.left, 3.75 - kStep);
      EXPECT_LE(p.arrived - p.left, 6.0 + kStep);
    }
  }
  EXPECT_GT(stops, 0);
  EXPECT_LT(stops, static_cast<int>(lane1.size()));

  // A follower leaves 1.5 s after the lead of its pass and takes 0.45 s more, the same or less.
  int followed = 0;
  for (const Pass& f : follower) {
    if (f.arrived < 0) continue;
    const Pass* leader = nullptr;
    for (const Pass& l : lead)
      if (std::abs(f.left - 1.5 - l.left) <= 1.5 * kStep) leader = &l;
    ASSERT_NE(leader, nullptr) << "follower leaving at " << f.left;
    const double spread = (f.arrived - f.left) - (leader->arrived - leader->left);
    double nearest = 1;
    for (double allowed : {-0.45, 0.0, 0.45})
      nearest = std::min(nearest, std::abs(spread - allowed));
    EXPECT_LE(nearest, 2 * kStep) << "the follower takes " << spread << " s more";
    ++followed;
  }
  EXPECT_GT(followed, 0);
  EXPECT_LT(followed, static_cast<int>(lead.size())) << "some passes have no follower";
}

// On a screen wider than the canvas every pass still begins and ends out of sight, the vehicle
// that stops still stops in front of the entrance, and the vehicles keep their size; on the
// canvas's own width the road is as it was.
TEST_F(TrafficTest, PassesBeginAndEndBeyondTheSidesOfAnyScreen) {
  Traffic& t = traffic();
  const engine::Object& lanes = *t.tPoints[0]->parent();
  // The world x of a lane's local x.
  auto worldX = [&](float x) { return lanes.worldPosition().x + lanes.worldScale().x * x; };
  const float stop = worldX(t.tPoints[2]->localPosition.x);
  struct Screen {
    engine::Bounds bounds;
    float stretch;
  };
  for (const Screen& s : {Screen{{0, 0, 1080, 1920}, 1}, Screen{{-1166, 0, 2246, 1920}, 2.88f},
                          Screen{{-180, 0, 1260, 1920}, 1.29f}}) {
    SCOPED_TRACE(s.bounds.left);
    e.setScreen(s.bounds);
    e.frame(kStep);
    EXPECT_NEAR(lanes.worldScale().x, s.stretch, 0.01f);
    // A vehicle's half length is well under the 120 pixels it starts and ends beyond the sides.
    EXPECT_LE(worldX(t.tPoints[0]->localPosition.x), s.bounds.left - 120 + 0.5f);
    EXPECT_GE(worldX(Traffic::kRoadEnd), s.bounds.right + 120 - 0.5f);
    EXPECT_NEAR(worldX(t.tPoints[2]->localPosition.x), stop, 0.01f);
    for (const engine::Object* car : t.goCars) EXPECT_NEAR(car->worldScale().x, 1, 1e-4f);
  }
}

}  // namespace
