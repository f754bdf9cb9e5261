#pragma once
#include <memory>

#include "engine/behaviour.h"

// Makes the nearly transparent parts of its object's button image ignore touches, so the
// empty corners of an irregular button are not clickable.
class ButtonScript : public engine::Behaviour {
 public:
  static constexpr float kHitAlpha = 0.1f;

  void start() override;
  std::unique_ptr<Component> copy() const override { return std::make_unique<ButtonScript>(); }
};
