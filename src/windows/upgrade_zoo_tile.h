#pragma once
#include <array>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprites.h"
#include "windows/window_controls.h"

class ZooTile;

// The habitat upgrade window: shows one habitat's level, earnings and prices and sells 1, 10 or
// as many levels as the money covers. The habitat tile does the arithmetic; the window picks the
// amount, checks the money, takes it and refreshes its labels.
class UpgradeZooTile : public engine::Behaviour {
 public:
  // Scene references (set by the scene builder).
  engine::Image* _imgThumbnail = nullptr;
  engine::Object* _rtWindowBack = nullptr;
  engine::Object* _goUpgrade = nullptr;
  engine::Object* _goRestore = nullptr;
  engine::Label* txtPrice = nullptr;
  engine::Label* txtAmountCost = nullptr;
  // The coin beside the upgrade price; "MAX" is no amount, so it hides at the top level.
  engine::Object* goAmountCoin = nullptr;
  // Buy-button faces: [0] affordable, [1] not affordable.
  std::array<engine::Sprite, 2> sprButtons;
  // One buy button in the upgrade panel, one in the restore panel.
  std::array<engine::Button*, 2> btnsBuy{};
  engine::Label* txtHabitatEarning = nullptr;
  engine::Label* txtZooEarning = nullptr;
  std::array<engine::Object*, 2> goArrows{};
  engine::Label* txtName = nullptr;
  engine::Label* txtZooEarningCaption = nullptr;
  engine::Label* txtEarningCaption = nullptr;
  // The habitat shown; kept after closing so the buy faces keep following the money.
  ZooTile* _ztSelf = nullptr;
  // Faces of the amount buttons x1, x10, MAX.
  std::array<engine::Image*, 3> imgButtons{};
  // The MAX button's caption, with the number of levels the money covers: "MAX (7)".
  engine::Label* txtMaxCaption = nullptr;
  // Beside each buy button: what the chosen purchase adds to the earnings, "+96/min".
  std::array<engine::Label*, 2> txtGains{};
  engine::Color colButtonInactive{0.6f, 0.6f, 0.6f, 1};
  engine::Label* txtLevel = nullptr;
  // [0] the lower and [1] the upper level bound of the bar.
  std::array<engine::Label*, 2> txtTierMarks{};
  engine::Object* rtFill = nullptr;
  engine::Object* rtBar = nullptr;
  engine::Image* imgShadow = nullptr;

  // The amounts offered; 1000 stands for as many levels as the money covers.
  static constexpr std::array<int, 3> iBuyMultiplicator = kBuyAmounts;
  static constexpr int kMaxChoice = kMaxAmount;
  static inline int _iActiveMultiplier = 0;
  // Set by the tile's purchase when it reached a new picture stage.
  bool _bCloseWindowAfterUpgrade = false;
  engine::Color BaseColor = engine::kBlack;

  void OpenWindow(engine::Sprite sprThumbnail, bool restore, ZooTile* zTile);
  void ChangeMultiplier(int idx);
  void UpgradeOutlet();
  // The purchase without taking money.
  void TestUpgrade();
  void ScrollOutlet(int side);
  void CloseWindow();
  void ClickOutsideWindow();
  void CheckButtonColor();

  void UpgradeWindow();
  void UpdateEarningText();
  void UpdateNameText();
  void CheckArrows();
  void UpdateLevelText();
  int GetTierByLEvel() const;
  void CheckButtonByLevel(int lvl);

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

 private:
  // The purchase, with or without taking the money.
  void Buy(bool charge);
  // Prices the chosen amount and shows its cost, its gain, the MAX count and the buy faces.
  void ShowChoice();
  bool ChoiceAvailable() const;
  void SetBuyFaces(bool available);
  void UpdateZooEarningText();
};
