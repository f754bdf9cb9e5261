#pragma once
#include <memory>

#include "engine/components.h"

// An invisible area that still catches touches, so controls on it (or what it covers) get
// the tap while nothing is drawn.
class NonDrawingGraphic : public engine::TouchArea {
 public:
  std::unique_ptr<engine::Component> copy() const override {
    return std::make_unique<NonDrawingGraphic>(*this);
  }
};
