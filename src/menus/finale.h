#pragma once
#include <string>
#include <vector>

#include "core/season.h"
#include "engine/behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class ResetDialog;

// The season's finale, a scene of its own: the two keepers cheer in a burst of confetti to a
// phrase of brass, then the season's summary offers the next season (asked first) or to stay,
// back where the finale was opened from (the last zoo, or the map).
class Finale : public engine::Behaviour {
 public:
  static constexpr float kCelebrationSeconds = 3.5f;
  static constexpr int kRows = 8;

  engine::Object* goCelebration = nullptr;
  engine::Object* goSummary = nullptr;
  engine::Label* txtTitle = nullptr;
  // The value of each summary row, in the order of SummaryValues().
  std::vector<engine::Label*> txtValues;
  ResetDialog* dlgNextSeason = nullptr;

  // Opens the finale from the scene `from`, where staying returns.
  static void Open(engine::Engine& engine, const std::string& from);
  // The rows of a finale's summary: time played, money earned, taps, wheel spins, habitats at
  // the top level, research levels, achievements and stars earned, and the multiplier of the
  // next season's earnings.
  static std::vector<std::string> SummaryValues(const Season::Finale& finale,
                                                const AmountPair& earned, int starsInForce);

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  void update(float dt) override;

  void ShowSummary();
  void NextSeason();
  void Stay();

 private:
  void StartNextSeason();
  float fShown_ = 0;
};
