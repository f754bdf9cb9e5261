#include <cstdio>

#include "engine/engine.h"
#include "scenes/game_scene_parts.h"

namespace game_scene {

engine::Sprite Picture(engine::Engine& engine, const std::string& name) {
  return engine.sprites().find(name);
}

engine::Image& AddImage(engine::Object& parent, const std::string& name, const std::string& sprite,
                        engine::Vec3 at, engine::Vec2 size, engine::Color color) {
  engine::Object& o = parent.addChild(name);
  o.localPosition = at;
  o.size = size;
  auto& image = o.add<engine::Image>();
  image.sprite = sprite.empty() ? engine::Sprite{} : Picture(parent.engine(), sprite);
  // A picture shows in its own colours; the colour stands in only while there is none.
  image.color = image.sprite ? engine::kWhite : color;
  return image;
}

engine::Label& AddLabel(engine::Object& parent, const std::string& name, engine::Vec3 at,
                        engine::Vec2 size, float fontSize, engine::Color color) {
  engine::Object& o = parent.addChild(name);
  o.localPosition = at;
  o.size = size;
  auto& label = o.add<engine::Label>();
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

std::string Numbered(const std::string& prefix, int i, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", digits, i);
  return prefix + buffer;
}

}  // namespace game_scene
