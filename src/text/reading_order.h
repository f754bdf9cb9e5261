#pragma once
#include <memory>

#include "engine/behaviour.h"

// Mirrors its object across its parent's centre while the language reads right to left, so a
// row of caption and value reads in the language's order: the caption first. A label on the
// object swaps a left alignment for a right one too. Applied when the scene starts and again
// when the player chooses another language (RefreshTexts).
class ReadingOrder : public engine::Behaviour {
 public:
  void awake() override;
  void start() override { apply(); }
  void apply();
  std::unique_ptr<Component> copy() const override { return std::make_unique<ReadingOrder>(); }

 private:
  float fLeftToRightX_ = 0;
  bool bKnown_ = false;
  bool bMirrored_ = false;
};
