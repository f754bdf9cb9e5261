#pragma once

namespace engine {
class SpriteBank;
}

// One registration function per family of pictures; RegisterArt calls them in an order in
// which every nested picture is registered before the pictures that use it.
namespace art {

void registerIcons(engine::SpriteBank& bank);
void registerInterface(engine::SpriteBank& bank);
void registerHabitats(engine::SpriteBank& bank);
void registerTiles(engine::SpriteBank& bank);
void registerBoard(engine::SpriteBank& bank);
void registerPeople(engine::SpriteBank& bank);
void registerVehicles(engine::SpriteBank& bank);
void registerWheel(engine::SpriteBank& bank);
void registerMap(engine::SpriteBank& bank);
void registerSplash(engine::SpriteBank& bank);
void registerCharacters(engine::SpriteBank& bank);
void registerTutorial(engine::SpriteBank& bank);
void registerFinale(engine::SpriteBank& bank);

}  // namespace art
