#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Object;
}

// Shows objects only while the screen reaches beyond an area of the canvas plane on some side:
// pictures that only a wider or taller screen can see are otherwise neither drawn nor painted.
class ShownBeyond : public engine::Behaviour {
 public:
  std::vector<engine::Object*> goShown;
  engine::Bounds bArea;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;
};
