#pragma once
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Object;
}

// Shows objects only while the screen reaches past the left or right of a span (canvas x):
// pictures that only a wide screen can see are otherwise neither drawn nor painted.
class WideScreenOnly : public engine::Behaviour {
 public:
  std::vector<engine::Object*> goShown;
  float fLeft = 0, fRight = 0;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;
};
