#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class Engine;
}

// Gives the label on its object its text once, when the scene starts: strAdd followed by the
// text of strId and strAfter, that text upper-cased when bUpperCase is set (the prefix and the
// suffix are left as they are).
class ButtonText : public engine::Behaviour {
 public:
  ButtonText() = default;
  explicit ButtonText(std::string_view id, bool upperCase = false, std::string prefix = {},
                      std::string suffix = {})
      : strId(id), bUpperCase(upperCase), strAdd(std::move(prefix)), strAfter(std::move(suffix)) {}

  std::string strId;
  bool bUpperCase = false;
  std::string strAdd;
  std::string strAfter;

  void start() override;
  // Sets the text again, in the current language.
  void apply();
  std::unique_ptr<Component> copy() const override {
    return std::make_unique<ButtonText>(strId, bUpperCase, strAdd, strAfter);
  }
};

// Every ButtonText in the scene and among the persistent objects sets its text again, and every
// ReadingOrder its side, after the player chose another language.
void RefreshTexts(engine::Engine& engine);
