#pragma once
#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprites.h"

class ZooTile;

// The celebration of a habitat reaching a new picture stage: the tile is lifted into this layer
// at double size, two shines grow and turn, the new picture fades in, and the tile goes back to
// its place on the board when the player closes the celebration.
class UnlockAnimation : public engine::Behaviour {
 public:
  // Scene references (set by the scene builder).
  std::array<engine::Object*, 2> _goShine{};
  engine::Object* _tHolder = nullptr;

  // Degrees per frame, deliberately not scaled by the frame time.
  float iAngle = 0.05f;
  engine::Vec3 vecEndSize{2, 2, 2};
  engine::Vec3 vecEndSize2{1, 1, 1};
  bool bAnimation = false;
  engine::Object* _goZooTile = nullptr;
  engine::Object* _tDefaultParent = nullptr;
  int _iPosInParent = 0;
  ZooTile* _tmpZooTile = nullptr;
  engine::Sprite sprImg;
  engine::Vec3 _vecBaseLocalPos;
  ZooTile* _zt = nullptr;

  void StartUpdateAnimation(ZooTile* zt, engine::Sprite spr);
  void StartShine();
  void HideShine();
  void CloseWindow();

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;
};
