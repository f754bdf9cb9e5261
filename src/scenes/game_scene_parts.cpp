/*
 * Two helpers for the scene builders: a label in a sized box and a numbered name.
 */
#include <cstdio>

#include "engine/engine.h"
#include "scenes/game_scene_parts.h"

namespace game_scene {

engine::Label& AddLabel(engine::Object& parent, const std::string& name, engine::Vec3 at,
                        engine::Vec2 size, float fontSize, engine::Color color) {
  auto& label = widgets::AddBox(parent, name, at, size).add<engine::Label>();
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

std::string Numbered(const std::string& prefix, int i, int digits) {
  char buffer[16];
  // Pads with zeros: 7 becomes "07" with two digits and "7" with one; longer numbers stay whole.
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, i);
  return prefix + buffer;
}

}  // namespace game_scene
