#pragma once
#include <string>
#include <vector>

#include "core/statistics.h"
#include "engine/behaviour.h"

namespace engine {
class Object;
class Label;
}  // namespace engine

// The statistics page: what the player has done so far, a caption and a value per row, the
// achievements earned last. Opened
// from the settings; the window that opened it hands it the back key.
class StatisticsWindow : public engine::Behaviour {
 public:
  engine::Object* goShadow = nullptr;
  engine::Object* goSelf = nullptr;
  // The value of each row, in the order of Values().
  std::vector<engine::Label*> txtValues;
  // The last row: the achievements earned of all there are.
  engine::Label* txtAchievements = nullptr;
  // From the second season on: the button that shows this season's statistics or all seasons',
  // its caption naming the ones shown.
  engine::Object* goWhich = nullptr;
  engine::Label* txtWhich = nullptr;
  bool bThisSeason = false;

  // The rows' values from a record: time played, then per zoo, money earned, taps, levels,
  // research, habitats, zoos completed, wheel spins, best prize, longest away, most paid for
  // it, the day the game began. Amounts read in the current notation.
  static std::vector<std::string> Values(const Statistics& stats);
  static constexpr int kRows = 18;

  void OpenWindow();
  void ToggleSeason();
  void CloseWindow();
  bool IsActive() const;
};
