#pragma once
#include <memory>
#include <string>

namespace engine {
class Character;
struct CharacterData;
class Object;
}  // namespace engine

// The animation data of the two tutorial characters: "long_speaking" (talking, one loop) and
// "standing" (idle, for ever).
std::shared_ptr<const engine::CharacterData> CharacterAnimations();

// Builds a character of parts (body, arm, head with its two mouths) under parent from the
// pictures "char/<who>/<part>", who being "boy" or "girl".
engine::Character& BuildCharacter(engine::Object& parent, const std::string& who);
