#include "engine/sprites.h"
#include "scenes/art/families.h"

namespace art {

void registerMap(engine::SpriteBank&) {}

}  // namespace art
