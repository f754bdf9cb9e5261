/*
 * Each frame the lanes' x scale and position are computed afresh from the screen and the
 * unstretched x, and the vehicles get the inverse scale. An empty screen or a road scale of zero
 * or less leaves the last values standing.
 */
#include "fx/road_span.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_references.h"

void RoadSpan::start() {
  // Kept once, because update() overwrites the position and would otherwise build on its own
  // result.
  baseX_ = object().localPosition.x;
}

void RoadSpan::update(float) {
  const engine::Bounds& screen = engine().screen();
  engine::Object& lanes = object();
  const engine::Object* road = lanes.parent();
  const float roadScale = road ? road->worldScale().x : 1;
  if (screen.empty() || roadScale <= 0) return;
  // The lanes' world x of a local x, unstretched.
  const float origin = (road ? road->worldPosition().x : 0) + baseX_ * roadScale;
  auto world = [&](float x) { return origin + x * roadScale; };
  const float stop = world(fStopX);
  // With start -200, stop 500, end 1200, fBeyond 100, road scale 1 and a screen from -300 to 1380,
  // the sides ask for 900 / 700 and 980 / 700, so both get 1.4. The 1 keeps a narrow screen from
  // shrinking the lanes.
  const float stretch = std::max({1.0f, (stop - (screen.left - fBeyond)) / (stop - world(fStartX)),
                                  (screen.right + fBeyond - stop) / (world(fEndX) - stop)});
  lanes.localScale.x = stretch;
  // Offsets the scaling so that fStopX stays in place: 500 * (1 - 1.4) = -200, and -200 + 500 *
  // 1.4 = 500.
  lanes.localPosition.x = baseX_ + fStopX * (1 - stretch);
  for (engine::Object* car : goCars) car->localScale.x = 1 / stretch;
}

void RoadSpan::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(goCars, "goCars");
}
