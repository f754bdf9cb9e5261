#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Object;
}
class Peoples;

// The zoo's entrance: walking points for visitors and an icon that bobs while any research
// item can be bought.
class Entrace : public engine::Behaviour {
 public:
  Peoples* pplScript = nullptr;
  engine::Object* _goUpdateIcons = nullptr;
  engine::Vec3 vecDefaultPos{0, 500, 0};

  void CreateEntrace();
  bool PlacePerson(engine::Object& person);
  // True when some research item is affordable and below its highest level.
  bool CheckIcons() const;
  void ShowIcon();
  void HideIcon();
  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;
};
