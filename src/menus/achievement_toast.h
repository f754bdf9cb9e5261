#pragma once
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {
class FadeGroup;
class Image;
class Label;
class Object;
}  // namespace engine

// The short notice of an achievement earned: it takes the achievements' toasts one after the
// other, each with its own sound, and shows each for a few seconds (fewer while more wait). It
// goes at the top of the screen unless a control lies there, then at the bottom; with both
// covered it waits. It catches no taps.
class AchievementToast : public engine::Behaviour {
 public:
  engine::Object* goToast = nullptr;
  engine::FadeGroup* fgToast = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Label* txtName = nullptr;
  // The badge of each group, in the groups' order.
  std::vector<engine::Sprite> sprGroups;

  static constexpr float kShowSeconds = 3;
  static constexpr float kQuickSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr engine::Vec2 kSize{740, 150};
  static constexpr engine::Vec3 kTop{540, 1830, 0};
  static constexpr engine::Vec3 kBottom{540, 140, 0};

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

  // Where a toast would go now: the first of kTop and kBottom that no shown, enabled button
  // overlaps (a window's full-screen shadow aside); none while both are covered.
  std::optional<engine::Vec3> Placement() const;

 private:
  void Show(int index, engine::Vec3 at);
  int iShown_ = -1;
  float fShownFor_ = 0;
  float fLength_ = 0;
};
