#include "engine/sprites.h"

namespace engine {

Sprite SpriteBank::add(const std::string& name, SpriteRecipe recipe) {
  if (auto known = find(name)) return known;
  const int id = count();
  Sprite s{id, recipe.width, recipe.height};
  recipes_.push_back(std::move(recipe));
  names_.push_back(name);
  byName_.emplace(name, id);
  return s;
}

Sprite SpriteBank::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return {};
  const auto& r = recipes_[it->second];
  return {it->second, r.width, r.height};
}

}  // namespace engine
