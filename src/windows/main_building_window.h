#pragma once
#include <array>
#include <vector>

#include "core/numbers.h"
#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sprites.h"

class UnlockHabitat;

// The main building's window: the research items sorted into four tabs, and the new-habitat
// purchase that completes the zoo and unlocks the next one.
class MainBuildingWindow : public engine::Behaviour {
 public:
  static constexpr int kTabCount = 4;

  // Scene references (set by the scene builder).
  std::vector<engine::Button*> _TableButtons;
  // Tab header faces: [0] selected, [1] not selected.
  std::array<engine::Sprite, 2> _sprButtons;
  std::vector<engine::Object*> _goScreen;
  std::vector<engine::Label*> txtItemPrices;
  engine::Label* txtNewHabitatPrice = nullptr;
  std::vector<engine::Image*> _HeaderTableImages;
  std::vector<engine::Label*> txtItemLevels;
  engine::Object* _goUpgradeHabitat = nullptr;
  // New-habitat button faces: [0] enabled, [1] grey.
  std::array<engine::Sprite, 2> _sprButtonsSprite;
  // On the new-habitat button: [0] and [1] the purchase texts, [2] the done text.
  std::array<engine::Object*, 3> goTextsButton{};
  std::vector<engine::Label*> txtItemCostCaptions;
  std::vector<engine::Label*> txtItemUpgradeCaptions;
  std::vector<engine::Label*> txtTabNames;
  engine::Label* txtZooEarning = nullptr;
  // Item button faces: [0] can be bought, [1] cannot.
  std::array<engine::Sprite, 2> sprButtonsActiveInactive;
  std::vector<engine::Image*> imgButtons;
  std::vector<engine::Label*> txtItemMaxCaptions;
  // Under each item's level: its effect now and after the chosen purchase.
  std::vector<engine::Label*> txtItemEffects;
  // Faces of the amount buttons x1, x10, MAX.
  std::array<engine::Image*, 3> imgAmountButtons{};
  engine::Color colAmountInactive{0.62f, 0.62f, 0.7f, 1};
  // The amount chosen, an index of kBuyAmounts.
  int _iActiveAmount = 0;
  std::array<engine::Object*, kTabCount> goExclamationMark{};
  UnlockHabitat* _uhScript = nullptr;
  engine::Label* txtNewHabitatCaption = nullptr;
  engine::Image* _imgShadow = nullptr;

  engine::Color BaseColor = engine::kBlack;
  bool bGrayButton = false;

  void OpenWindow();
  void CloseWindow();
  void ClickOnTable(int idx);
  // Buys the chosen amount of levels of item idx.
  void ClickOnButton(int idx);
  void ChangeAmount(int idx);
  // The levels of item `item` the chosen amount buys and their total price; for a MAX choice
  // that covers no level, 0 and the next level's price.
  int ChosenLevels(int item, Numbers& cost) const;
  void UnlockNewOutlet();
  void ClickOutsideWindow();
  bool IsOpened() const;
  void CreateBonusCost();

  void UpdateTexts();
  void updateButtonColor();
  void UpdateExclamationMark(int idx);
  void CheckHabitatUpgradable();

  // The window's scene-start setup runs as soon as the scene is built; the window then hides.
  void requireReferences(engine::SceneReferences& references) const override;
  void awake() override;
  void update(float dt) override;

 private:
  // The effect of research item `item` reaching `level`.
  void ApplyResearch(int item, int level);
  // One level of item idx, if the money covers it.
  bool BuyLevel(int idx);
};
