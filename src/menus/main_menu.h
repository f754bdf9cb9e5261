#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class AchievementsWindow;
class Submenu;
class Tutorial;

// The zoo map: shows the six zoos by their unlock state, enters an open zoo, opens the settings
// window on the back key (which closes the achievements page first) and runs the map's tutorial
// step.
class MainMenu : public engine::Behaviour {
 public:
  std::vector<engine::Image*> _imgTiles;
  std::vector<engine::Image*> _imgButtons;
  // Beside each zoo's button: its habitats built of those it has, shown once it is open.
  std::vector<engine::Label*> _txtProgress;
  engine::Color _colActive = engine::kWhite;
  engine::Color _colInactive{0.88f, 0.88f, 0.88f, 1};
  std::vector<engine::Sprite> sprIcon;
  engine::Object* _goWholeMap = nullptr;
  Tutorial* _tScript = nullptr;
  engine::Object* _goTutorialPoint = nullptr;
  Submenu* _smScript = nullptr;
  AchievementsWindow* _awScript = nullptr;
  // A line over the map that tells the player when a damaged save was restored from a backup.
  engine::Label* txtNotice = nullptr;
  // The season in play and its stars ("Season 2  25"), shown from the first finale on, and the
  // button that opens this season's finale again once it was reached.
  engine::Object* goSeason = nullptr;
  engine::Label* txtSeason = nullptr;
  engine::Object* goFinale = nullptr;
  engine::Vec3 _vecLocked{1, 1, 1};
  engine::Vec3 _vecUnlocked{1.75f, 1.75f, 1.75f};

  void requireReferences(engine::SceneReferences& references) const override;
  void start() override;
  void update(float dt) override;

  void ClickOnZoo(int idx);
  void ClickOnFinale();
  void StartAnimation();
  void ShowButtons();
  void StartTutorial();
  void FirstRunTutorial();

  static constexpr float kMapScale = 1.1f;
  static constexpr float kMapSeconds = 0.25f;
  static constexpr float kButtonSeconds = 0.15f;
  static constexpr float kFirstButtonDelay = 0.15f;
  static constexpr float kButtonStagger = 0.1f;
  static constexpr float kTutorialDelay = 0.65f;
  static constexpr float kNoticeSeconds = 6;

 private:
  void ShowUnlockStates();
  void ShowRestoredNotice(int64_t age);
  void ShowSeason();
  engine::Vec3 ButtonScale(int idx) const;
};
