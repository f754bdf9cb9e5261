#include "scenes/art/art.h"

#include "engine/sprites.h"

void RegisterArt(engine::SpriteBank& bank) { (void)bank; }
