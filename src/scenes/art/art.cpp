/*
 * Hands the one bank to each picture family in turn; a family that nests another's pictures has to
 * stay below it here.
 */
#include "scenes/art/art.h"

#include "scenes/art/families.h"

void RegisterArt(engine::SpriteBank& bank) {
  art::registerIcons(bank);
  art::registerInterface(bank);
  art::registerHabitats(bank);
  art::registerTiles(bank);
  art::registerBoard(bank);
  art::registerPeople(bank);
  art::registerVehicles(bank);
  art::registerWheel(bank);
  art::registerMap(bank);
  art::registerSplash(bank);
  art::registerCharacters(bank);
  art::registerTutorial(bank);
  art::registerFinale(bank);
}
