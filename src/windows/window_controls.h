#pragma once
#include <string>
#include <utility>

#include "engine/components.h"
#include "engine/object.h"

// The windows' scene references are optional (a scene may leave one out); these set them only
// where they are present.
inline void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

inline void ShowObject(engine::Object* object, bool shown) {
  if (object) object->setActive(shown);
}
