#include "scenes/traffic_view.h"

#include <string>

#include "engine/components.h"
#include "fx/road_span.h"

namespace {

constexpr int kCars = 3;
constexpr int kLooks = 5;
// Lane 1 runs along the zoo side of the road and stops in front of the entrance.
constexpr float kLane1Y = 48;
constexpr float kLane2Y = -52;
constexpr float kStartX = -140;
// How far past the screen's sides a pass begins and ends at the least: as far as the end of
// every pass lies past the canvas's side.
constexpr float kBeyond = Traffic::kRoadEnd - 1080;

engine::Object& Point(engine::Object& lanes, const std::string& name, float x, float y) {
  engine::Object& point = lanes.addChild(name);
  point.localPosition = {x, y, 0};
  return point;
}

}  // namespace

Traffic& BuildTraffic(engine::Object& road, engine::Engine& engine) {
  // The lanes' local x starts at the road's left end, so a pass ends just past its right end.
  engine::Object& lanes = road.addChild("Lanes");
  lanes.localPosition = {-road.size.x / 2, 0, 0};
  auto& traffic = lanes.add<Traffic>();
  traffic.tPoints = {&Point(lanes, "Lane1Start", kStartX, kLane1Y),
                     &Point(lanes, "Lane2Start", kStartX, kLane2Y),
                     &Point(lanes, "Stop", road.size.x / 2 + 40, kLane1Y)};
  for (int i = 0; i < kLooks; ++i)
    traffic.sprCars.push_back(engine.sprites().find("car/" + std::to_string(i)));
  for (int i = 0; i < kCars; ++i) {
    engine::Object& car = lanes.addChild("Car" + std::to_string(i));
    car.add<engine::Image>().catchesPointer = false;
    car.setActive(false);
    traffic.goCars.push_back(&car);
  }
  // On a wider screen the passes still begin and end out of sight.
  auto& span = lanes.add<RoadSpan>();
  span.goCars = traffic.goCars;
  span.fStartX = kStartX;
  span.fEndX = Traffic::kRoadEnd;
  span.fStopX = traffic.tPoints[2]->localPosition.x;
  span.fBeyond = kBeyond;
  return traffic;
}
