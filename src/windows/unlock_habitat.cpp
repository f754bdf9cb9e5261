/*
 * Presents the animal of the next zoo and lets the player stay or move on. The index of the
 * completed zoo selects a diet code, a name id and a picture from parallel arrays, and the diet
 * code in turn selects the icon and the diet text. Moving on changes the shared active zoo and
 * tile layout, then loads the game scene.
 */
#include "windows/unlock_habitat.h"

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "text/lstring.h"
#include "windows/window_texts.h"

namespace {}  // namespace

UnlockHabitat::UnlockHabitat()
    : strAnimalsName{LString::LION, LString::ELEPHANT, LString::ICEBEAR, LString::GORILLA,
                     LString::TIGER} {}

void UnlockHabitat::OpenWindow(int idx) {
  if (idx < 0 || idx >= kAnimalCount) return;
  object().setActive(true);
  // Index 2, for example, gives code 2: the third icon, the omnivore text and the ice bear's name.
  const int diet = animalsType[idx];
  static constexpr std::array<std::string_view, 3> kDietNames{
      LString::HERBIVORES, LString::CARNIVORES, LString::OMNIVORES};
  if (txtDiet) txtDiet->text = WindowUpperText(kDietNames[diet]);
  if (imgAnimalType) imgAnimalType->sprite = sprAnimalType[diet];
  if (txtAnimalName) txtAnimalName->text = WindowText(strAnimalsName[idx]);
  if (imgAnimal) imgAnimal->sprite = sprAnimals[idx];
}

void UnlockHabitat::CloseWindow() {
  object().setActive(false);
}

void UnlockHabitat::Stay() {
  CloseWindow();
}

void UnlockHabitat::NextZoo() {
  // There is no zoo after the last one; the window only ever opens in the others.
  if (Defines::iActiveZoo >= Defines::LAST_ZOO) {
    CloseWindow();
    return;
  }
  Defines::iActiveZoo += 1;
  // The layout is looked up by the zoo number just raised, so this must follow the increment.
  Defines::iTileType = Defines::ZooLayout(Defines::iActiveZoo);
  CloseWindow();
  engine().loadScene("Game");
}

void UnlockHabitat::requireReferences(engine::SceneReferences& references) const {
  references.require(imgAnimalType, "imgAnimalType");
  references.require(txtDiet, "txtDiet");
  references.require(imgAnimal, "imgAnimal");
  references.require(txtAnimalName, "txtAnimalName");
}
