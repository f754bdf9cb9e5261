#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Object;
}

// Endless decorative traffic on the road in front of the zoo, as chains of move tweens.
// Lane 1 carries one vehicle at a time (the look 0 brakes to a stop, waits and pulls away);
// lane 2 carries a through vehicle, often with a follower.
class Traffic : public engine::Behaviour {
 public:
  // [0] drives lane 1, [1] lane 2, [2] is lane 2's follower; further entries are only hidden.
  std::vector<engine::Object*> goCars;
  // At least five looks; [0] is the one that stops on lane 1.
  std::vector<engine::Sprite> sprCars;
  // [0] lane 1's start, [1] lane 2's start, [2] lane 1's stop point (local x only).
  std::vector<engine::Object*> tPoints;

  // Local x at which every pass ends.
  static constexpr float kRoadEnd = 1200;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;

  void CreateCarLine1(engine::Object* go);
  void CreateCarLine2(engine::Object* go);
  void ContinueRide(float time);
  void RegenerateTraffic(float t);

 private:
  // Shows the car at the start point with a look drawn from lowLook..highLook; returns the look.
  int PlaceAtStart(engine::Object& car, const engine::Object& start, int lowLook, int highLook);
};
