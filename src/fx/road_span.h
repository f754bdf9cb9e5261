#pragma once
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Object;
}

// Keeps the traffic's passes starting and ending beyond the sides of a screen wider than the
// canvas. The lanes it sits on are stretched along x about the stop point in front of the
// entrance, and the vehicles on them are scaled back, so they keep their size and only drive
// further and faster. On the canvas's own width nothing changes.
class RoadSpan : public engine::Behaviour {
 public:
  std::vector<engine::Object*> goCars;
  // The lanes' local x of a pass's start, its end and the stop.
  float fStartX = 0, fEndX = 0, fStopX = 0;
  // How far beyond the screen's sides a pass starts and ends at the least.
  float fBeyond = 0;

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  void update(float dt) override;

 private:
  // The lanes' own local x with no stretch.
  float baseX_ = 0;
};
