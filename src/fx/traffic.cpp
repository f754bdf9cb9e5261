/*
 * Keeps vehicles moving by chaining tweens: the completion of one pass places the vehicle back at
 * its start and begins the next. start() sets off both lanes and nothing is done per frame. Lane 1
 * adds a second leg through ContinueRide() when its vehicle stops, while lane 2 also sends out the
 * follower.
 */
#include "fx/traffic.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace {

// Travel times and delays are drawn in quarter seconds.
constexpr float kStep = 0.25f;
constexpr float kStopWait = 2.0f;
constexpr float kFollowerDelay = 1.5f;
constexpr float kFollowerSpread = 0.45f;

}  // namespace

void Traffic::start() {
  // The methods below index these lists without checks, so a shorter list must end here, before a
  // chain begins.
  if (goCars.size() < 3 || sprCars.size() < 5 || tPoints.size() < 3) {
    engine().log().error("traffic: the road needs 3 vehicles, 5 looks and 3 points");
    return;
  }
  for (engine::Object* car : goCars) car->setActive(false);
  CreateCarLine1(goCars[0]);
  CreateCarLine2(goCars[1]);
}

void Traffic::CreateCarLine1(engine::Object* go) {
  const int look = PlaceAtStart(*go, *tPoints[0], 0, 3);
  // A draw of 20 gives a travel time of 5 s.
  const float travel = engine().random().between(15, 24) * kStep;
  const float delay = engine().random().between(0, 4) * kStep;
  engine::Tweens& tweens = engine().tweens();
  if (look != 0) {
    tweens.moveLocal(*go, 0, kRoadEnd, travel).setAmbient().setDelay(delay).setOnComplete([this] {
      CreateCarLine1(goCars[0]);
    });
    return;
  }
  // Look 0 slows down to the stop point, then gets the same travel time again for the leg from
  // there to the road's end.
  tweens.moveLocal(*go, 0, tPoints[2]->localPosition.x, travel)
      .setAmbient()
      .setDelay(delay)
      .setEase(engine::Ease::OutSine)
      .setOnComplete([this, travel] { ContinueRide(travel); });
}

void Traffic::ContinueRide(float time) {
  engine()
      .tweens()
      .moveLocal(*goCars[0], 0, kRoadEnd, time)
      .setDelay(kStopWait)
      .setEase(engine::Ease::InSine)
      .setOnComplete([this] { CreateCarLine1(goCars[0]); });
}

void Traffic::CreateCarLine2(engine::Object* go) {
  PlaceAtStart(*go, *tPoints[1], 1, 4);
  // k and d are kept as draws because the follower's timing is built on the same two.
  const int k = engine().random().between(14, 19);
  const int d = engine().random().between(0, 9);
  engine::Tweens& tweens = engine().tweens();
  tweens.moveLocal(*go, 0, kRoadEnd, k * kStep)
      .setAmbient()
      .setDelay(d * kStep)
      .setOnComplete([this] { CreateCarLine2(goCars[1]); });

  engine::Object& follower = *goCars[2];
  // A follower still waiting or driving from an earlier pass is left alone; placing it again would
  // make it jump back. It has no completion callback, so only a later pass of lane 2 sends it out
  // again.
  if (tweens.isTweening(follower)) return;
  PlaceAtStart(follower, *tPoints[1], 1, 4);
  const int c = engine().random().between(-1, 1);
  // With k 16 and c -1 the through vehicle takes 4 s and the follower 3.55 s; leaving 1.5 s later,
  // it still arrives 1.05 s behind. The spread has to stay below kFollowerDelay, or the follower
  // could overtake.
  tweens.moveLocal(follower, 0, kRoadEnd, k * kStep + c * kFollowerSpread)
      .setAmbient()
      .setDelay(d * kStep + kFollowerDelay);
}

// The visitor update calls this every few seconds; the traffic runs on its own tweens.
void Traffic::RegenerateTraffic(float) {}

int Traffic::PlaceAtStart(engine::Object& car, const engine::Object& start, int lowLook,
                          int highLook) {
  car.setActive(true);
  car.localPosition = start.localPosition;
  const int look = engine().random().between(lowLook, highLook);
  if (auto* image = car.get<engine::Image>()) {
    image->sprite = sprCars[look];
    // Follows the sprite change, since the size is taken from the new sprite.
    image->setNativeSize();
  }
  return look;
}

void Traffic::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(goCars, "goCars");
  references.requireEach(tPoints, "tPoints");
}
