#include "engine/sprites.h"
#include "scenes/art/families.h"

namespace art {

void registerCharacters(engine::SpriteBank&) {}

}  // namespace art
