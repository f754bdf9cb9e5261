#pragma once
#include "engine/behaviour.h"

namespace engine {
class Object;
}

// A food stand: offers its gain button after a waiting time; tapping it pays a few minutes
// of the zoo's earnings.
class StandScript : public engine::Behaviour {
 public:
  engine::Object* goGainButton = nullptr;
  float _fTime = 0;
  float _fStandTime = 300;

  void start() override;
  void update(float dt) override;
  // Called by the gain button.
  void GainBonus();
};
