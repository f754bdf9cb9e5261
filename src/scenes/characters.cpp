#include "scenes/characters.h"

#include "engine/character.h"
#include "engine/object.h"

std::shared_ptr<const engine::CharacterData> CharacterAnimations() {
  return std::make_shared<engine::CharacterData>();
}

engine::Character& BuildCharacter(engine::Object& parent, const std::string& who) {
  return parent.addChild(who).add<engine::Character>(CharacterAnimations());
}
