#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/numbers.h"
#include "engine/behaviour.h"
#include "engine/sprites.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class FloatingNumbers;
class Peoples;
class UnlockAnimation;
class UpgradeZooTile;

// One of the 14 board tiles: empty, a park, the main building or a habitat. The set-up and
// earning side lives in zoo_tile.cpp, levels, prices and the upgrade icons in
// zoo_tile_upgrade.cpp.
class ZooTile : public engine::Behaviour {
 public:
  void requireReferences(engine::SceneReferences& references) const override;
  // Scene references.
  engine::Object* _goPark = nullptr;
  engine::Object* _goOutlet = nullptr;
  engine::Object* _goCenter = nullptr;
  engine::Object* _goUpdateIcons = nullptr;
  engine::Image* _imgThumbnail = nullptr;
  engine::Label* _lblTileNumber = nullptr;
  UpgradeZooTile* _uzgScript = nullptr;
  FloatingNumbers* _fsScript = nullptr;
  UnlockAnimation* _uaScript = nullptr;
  engine::Image* _imgTmpImage = nullptr;
  Peoples* pplScript = nullptr;

  // Set-up and earnings.
  int _iTileType = 0;
  std::vector<engine::Sprite> _sprAllImages;
  int _iTileIndex = 0;
  int _iAnimalType = 0;
  Numbers _baseGainAmount{0, 0, 2};
  Numbers _GainAmount{0, 0, 2};
  Numbers _nbGainByLevel{0, 0, 2};
  Numbers _nbGainPerMinute{0, 0, 2};
  Numbers _nbGainPerSecond{0, 0, 2};
  float fPerc = 1;

  // Levels and prices.
  bool _bUpgradeAvailable = false;
  Numbers _nbUpgradeCost{1, 3, 2};
  Numbers _nbUpgradePrice{1, 3, 2};
  int iUpgradeLevels = 1;
  Numbers _nbFinalUpgradeCost{0, 0, 2};
  float _fPriceMultiplier = 1.1f;
  static constexpr int kTierCount = 5;
  static constexpr std::array<float, 6> fLevelMultiplicator{0.25f, 0.5f, 1.0f, 2.5f, 5.0f, 10.0f};
  // Where the icons rest and how far they bob.
  static constexpr float ICON_REST_Y = 125;
  static constexpr float ICON_BOB = 20;

  // Set-up (idx = tile type, OutletType = type - 7). baseCost is null and spr empty for
  // tiles that are not habitats; a picture with a negative id means none. True when the
  // habitat's stored earnings did not follow from its level and were computed again.
  bool SetTile(int idx, int tileIndex, engine::Sprite sprThumbnail,
               const std::vector<engine::Sprite>& spr, const Numbers* baseCost, int OutletType,
               engine::Sprite sprCenter, engine::Sprite sprPark);
  void SetAsEmpty();
  void SetAsPark(bool rotate, engine::Sprite spr);
  void SetAsCenter(engine::Sprite spr);
  void SetAsOutlet();
  void ClickOnTile();
  void UpdateEarnings();
  bool IsEnclosureActive() const;
  int GetTileLevel() const;
  int GetCurentIdxOfSave() const;
  int GetTileIndex() const { return _iTileIndex; }
  int GetOutletIndex() const { return _iTileType; }
  Numbers& GetGainValue() { return _GainAmount; }
  Numbers& GetGainPerMinute() { return _nbGainPerMinute; }
  Numbers& GetGainPerSeconds() { return _nbGainPerSecond; }
  std::string GetValue();
  void UpdateTexts();
  bool PlacePerson(engine::Object& person);
  void ShowImage(engine::Sprite spr, std::function<void()> a);
  void CloseTmpImg();
  void ChangeImage(engine::Sprite spr);

  // Upgrade side.
  bool CanBeUpgraded() const;
  void OpenUpgradeWindow();
  void ClickOnUpgrade();
  void UpgradeOutletTutorial();
  bool CanBeUpgraded(int levelCount);
  // How many more levels the money covers, one after the other at rising prices; their total
  // price goes to cost when at least one level is covered.
  int AffordableLevels(Numbers* cost = nullptr) const;
  // The total price of the next `levels` levels, one after the other at rising prices.
  Numbers CostOfLevels(int levels) const;
  // The habitat's earnings per minute at a level, before research and wheel bonuses.
  Numbers EarningsAtLevel(int level) const;
  // Whether stored earnings are those of another level than the habitat's own.
  bool EarnedAtAnotherLevel(const AmountPair& earned, int level) const;
  // What buying `levels` more levels (or building an unbuilt habitat with its first) adds to
  // the zoo's earnings per minute, bonuses included.
  Numbers GainPerMinuteOf(int levels) const;
  int GetUpgradableLevels() const { return iUpgradeLevels; }
  Numbers& GetMultipliedCost() { return _nbFinalUpgradeCost; }
  Numbers& GetUpgradeCost() { return _nbUpgradePrice; }
  std::string getCostString() const;
  bool UpgradeOutlet(bool& b, int lvls);
  void UpdatePrice();
  void UpgradeEarnings(int before, int after);
  static int GetSpriteByLevel(int level);
  void CheckUpgrade(int idx);
  void EnableUpgrade();
  void DisableUpgrade();
  void DisableUpgradeIcon();

  // The picture stage stored for this tile (0 = not built).
  int GetPictureStage() const;

 private:
  void SetOutletPicture(engine::Sprite spr);
};
