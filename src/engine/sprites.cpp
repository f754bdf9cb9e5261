#include "engine/sprites.h"

#include "engine/log.h"

namespace engine {

Sprite SpriteBank::add(const std::string& name, SpriteRecipe recipe) {
  if (has(name)) return find(name);
  const int id = count();
  Sprite s{id, recipe.width, recipe.height};
  recipes_.push_back(std::move(recipe));
  names_.push_back(name);
  byName_.emplace(name, id);
  return s;
}

Sprite SpriteBank::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    if (log_ && !name.empty() && missing_.insert(name).second)
      log_->warning("no picture named " + name);
    return {};
  }
  const auto& r = recipes_[it->second];
  return {it->second, r.width, r.height};
}

}  // namespace engine
