#include "engine/sprites.h"
#include "scenes/art/families.h"

namespace art {

void registerWheel(engine::SpriteBank&) {}

}  // namespace art
