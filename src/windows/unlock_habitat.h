#pragma once
#include <array>

#include <string_view>
#include "core/game_data.h"

#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/sprites.h"

// The window shown after a zoo is completed: presents the animal the next zoo adds and offers to
// stay or to go to the next zoo at once.
class UnlockHabitat : public engine::Behaviour {
 public:
  void requireReferences(engine::SceneReferences& references) const override;
  static constexpr int kAnimalCount = core::kZooCount - 1;  // one for each zoo after the first
  // Diet codes of this window.
  static constexpr int kHerbivore = 0, kCarnivore = 1, kOmnivore = 2;

  // Scene references (set by the scene builder).
  // Diet icons: [0] herbivore, [1] carnivore, [2] omnivore.
  std::array<engine::Sprite, 3> sprAnimalType;
  engine::Image* imgAnimalType = nullptr;
  engine::Label* txtDiet = nullptr;
  // The new animal's picture for each completed zoo 0..4.
  std::array<engine::Sprite, kAnimalCount> sprAnimals;
  engine::Image* imgAnimal = nullptr;
  engine::Label* txtAnimalName = nullptr;

  // Diet code and name text id of the animal that the zoo after zoo i adds.
  std::array<int, kAnimalCount> animalsType{kCarnivore, kHerbivore, kOmnivore, kHerbivore,
                                            kCarnivore};
  std::array<std::string_view, kAnimalCount> strAnimalsName;

  UnlockHabitat();

  // idx: the zoo just completed, 0..4.
  void OpenWindow(int idx);
  void Stay();
  void NextZoo();
  void CloseWindow();
};
