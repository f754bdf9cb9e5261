#pragma once

namespace engine {
class SpriteBank;
}

// Paints every picture of the game into the bank by name: tiles, habitats, board, interface,
// wheel, map, splash, vehicles, visitors and the tutorial characters. Call once at start-up,
// before any scene is built; names already in the bank are kept.
void RegisterArt(engine::SpriteBank& bank);
