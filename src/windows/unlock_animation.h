#pragma once
#include <array>
#include <vector>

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
  // The lifted tile's walking points, left on the board in its place while it is lifted, so
  // that its visitors stay on the board under the dimming instead of rising with the tile.
  struct LeftOnBoard {
    engine::Object* points = nullptr;
    int siblingIndex = 0;
    engine::Vec3 localPosition;
  };
  std::vector<LeftOnBoard> _leftOnBoard;

  void StartUpdateAnimation(ZooTile* zt, engine::Sprite spr);
  void StartShine();
  void HideShine();
  void CloseWindow();

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

 private:
  void LeavePointsOnBoard(ZooTile& zt);
  void TakePointsBack();
};
