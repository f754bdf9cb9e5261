/*
 * Looks up label texts through the running text manager, with an upper-case variant built on the
 * plain lookup, and maps habitat tile types to the text ids of their animals.
 */
#include "windows/window_texts.h"

#include "core/defines.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "text/upper_case.h"

std::string WindowText(std::string_view id) {
  return TextManager::instance ? TextManager::instance->GetString(id) : std::string();
}

std::string WindowUpperText(std::string_view id) {
  return ToUpper(WindowText(id));
}

std::string_view AnimalNameId(int tileType) {
  switch (tileType) {
    case Defines::TILE_OUTLET_ELEPHANT:
      return LString::ELEPHANT;
    case Defines::TILE_OUTLET_GAZELLE:
      return LString::GAZELLE;
    case Defines::TILE_OUTLET_GORILLA:
      return LString::GORILLA;
    case Defines::TILE_OUTLET_CROCODILE:
      return LString::CROCODILE;
    case Defines::TILE_OUTLET_LION:
      return LString::LION;
    case Defines::TILE_OUTLET_BEAR:
      return LString::ICEBEAR;
    case Defines::TILE_OUTLET_FLAMINGO:
      return LString::FLAMINGO;
    case Defines::TILE_OUTLET_TIGER:
      return LString::TIGER;
    case Defines::TILE_OUTLET_PENGUIN:
      return LString::PENGUIN;
    case Defines::TILE_OUTLET_SEAL:
      return LString::SEAL;
    case Defines::TILE_OUTLET_ZEBRA:
      return LString::ZEBRA;
    default:
      // The giraffe has no case of its own, so a tile type that matches none of the cases also
      // gets this name.
      return LString::GIRAFFE;
  }
}
