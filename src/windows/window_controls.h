#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/components.h"
#include "engine/object.h"

// The windows' scene references are optional (a scene may leave one out); these set them only
// where they are present.
inline void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

// The amounts the buying windows offer: one, ten, or as many as the money covers (kMaxAmount).
inline constexpr std::array<int, 3> kBuyAmounts{1, 10, 1000};
inline constexpr int kMaxAmount = 2;

inline void ShowObject(engine::Object* object, bool shown) {
  if (object) object->setActive(shown);
}
