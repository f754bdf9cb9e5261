#include "engine/sprites.h"
#include "scenes/art/families.h"

namespace art {

void registerSplash(engine::SpriteBank&) {}

}  // namespace art
