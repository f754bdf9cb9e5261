#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {
class Object;
}

// Shows pictures only while the screen reaches beyond an area of the canvas plane on some side.
// Otherwise they are hidden and hold no picture, so they are neither drawn nor painted ahead
// (painting ahead also paints hidden pictures).
class ShownBeyond : public engine::Behaviour {
 public:
  std::vector<engine::Object*> goShown;
  engine::Bounds bArea;

  void requireReferences(engine::SceneReferences& references) const override;
  void awake() override;
  void update(float dt) override;

 private:
  // The pictures of goShown, kept while they are not shown.
  std::vector<engine::Sprite> sprites_;
};
