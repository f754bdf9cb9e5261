#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/numbers.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprites.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class Entrace;
class FloatingNumbers;
class MainBuildingWindow;
class Pause;
class Traffic;
class Tutorial;
class WelcomeBack;
class ZooTile;

// The zoo scene's controller: builds the active zoo from its layout and the records, runs the
// earnings tick, the visitor shuffle and the header every frame, and serves the tap gain, the
// food-stand payout and the zoo reset. Scene references are set by the scene builder; a
// window left out (null) is skipped.
class Game : public engine::Behaviour {
 public:
  static constexpr int TILES_COUNT = core::kTilesPerZoo;
  static constexpr int STANDS_COUNT = 6;
  static constexpr float PEOPLE_PERIOD = 3.0f;
  // Placement attempts per visitor and shuffle before it is left where it stands.
  static constexpr int PLACE_ATTEMPTS = 200;
  // The money is written every this many seconds of play (so always within 30 s), so that a
  // crash costs at most that much of it.
  static constexpr double MONEY_SAVE_PERIOD = 25;

  static Game* instance;

  // Pictures.
  std::vector<engine::Sprite> _sprBuildings;
  std::array<engine::Sprite, 12> _sprOutletThumbnail{};
  std::vector<engine::Sprite> sprOutlet1, sprOutlet2, sprOutlet3, sprOutlet4, sprOutlet5,
      sprOutlet6, sprOutlet7, sprOutlet8, sprOutlet9, sprOutlet10, sprOutlet11, sprOutlet12;
  std::array<engine::Sprite, 2> sprCenter{};
  std::array<engine::Sprite, 4> sprParks{};

  // Scene references.
  engine::Image* _imgMainBuilding = nullptr;
  std::array<ZooTile*, TILES_COUNT> _ztAllTiles{};
  std::vector<engine::Object*> _goStands;
  FloatingNumbers* _fsScript = nullptr;
  engine::Label* _lblTotalCoins = nullptr;
  engine::Label* _lblGainPerMinute = nullptr;
  engine::Object* peopleHolder = nullptr;
  Entrace* entraceScript = nullptr;
  Traffic* trafficScript = nullptr;
  MainBuildingWindow* _mbScript = nullptr;
  WelcomeBack* wbScript = nullptr;
  Pause* pScript = nullptr;
  Tutorial* tScript = nullptr;
  engine::Object* goButtonTutorial = nullptr;
  engine::Object* _goTutorialButton = nullptr;
  engine::Object* _goUnlockWindow = nullptr;
  engine::Object* _tContent = nullptr;
  engine::Object* _tBasePosition = nullptr;
  engine::Object* goButtonSettings = nullptr;

  // Own state.
  std::vector<engine::Object*> _goPeoplesHolder;
  float _fTimerPeople = 0;
  float _fTimer = 0;
  double _fMoneySaveTimer = 0;  // seconds of play since the money was last written
  Numbers _nbStandsAmount{0, 0, 2};

  // Engine callbacks.
  void requireReferences(engine::SceneReferences& references) const override;
  void awake() override;
  void start() override;
  void update(float dt) override;
  void onFocus(bool focused) override;
  void onPause(bool paused) override;
  void onQuit() override;
  void onDestroy() override;

  // Zoo build and earnings.
  void CreateZoo();
  void LoadNewZoo();
  // Scrolls the board to the player's habitats, as a zoo is entered.
  void OpenBoardAtTheHabitats();
  void CalculateBonuses();
  void UpdateZooEarning();
  void UpdateEarningValuesByBonuses();
  void UpdateTime();
  // Writes the money once MONEY_SAVE_PERIOD seconds of play have passed; not flushed to disk,
  // as the saves on pause, focus lost and quit are.
  void SaveMoneyNowAndThen(float dt);
  void CheckUpgrades();
  void ClickForGain();
  void GainUpgrade(engine::Vec2 vec);
  void ResetLevel();
  void CallMenu();
  void CallPause();
  void ClickOnTile(int idx);
  void SaveTimeForOffline();
  const std::vector<engine::Sprite>& GetSpritesByIdx(int animal) const;
  engine::Sprite GetParkSprite(int idx) const;

  // Visitors and stands.
  void UpdatePeoples();
  void CreateStands();
  void UpdateStands(int idx);
  void CreatePeoples();
  void RegeneratePeoples();
  bool PlacePerson(int idx, engine::Object& person);

  // Tutorial steps of the zoo.
  void CheckTutorial();
  void Phase2Tutorial();
  void Phase3Tutorial();
  void Phase4Tutorial();
  void Phase5Tutorial();
  void Phase6Tutorial();
  void Phase7Tutorial();

  // Header labels from the stored display texts (no formatting per frame).
  void RefreshHeader();

 private:
  bool FrameWorkStopped() const;
  bool PlaceVisitor(engine::Object& person, int& location);
  bool _bPlacementFailureLogged = false;
};
