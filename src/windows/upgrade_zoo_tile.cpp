/*
 * Runs the purchase window of one habitat. Opening binds the tile and selects the single-level
 * amount; each change of amount has the tile price it, and the labels and buy faces are then
 * filled from the tile's level count and final cost. A purchase checks that count and the shared
 * coin total, lets the tile upgrade, takes the money, saves it and prices the next choice. The
 * bound tile must be set before anything is priced, and it stays bound after closing, so the buy
 * faces can still be refreshed.
 */
#include "windows/upgrade_zoo_tile.h"

#include <string>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "text/lstring.h"
#include "windows/window_controls.h"
#include "windows/window_fade.h"
#include "windows/window_texts.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr float kUpgradeHeight = 956;
constexpr float kRestoreHeight = 825;
// Fixed text, the same in every language.
constexpr const char* kMaxText = "MAX";

void SetBackgroundHeight(engine::Object* back, float height) {
  if (back) back->size.y = height;
}

int PictureStage(int tile) {
  return Defines::data.iZooData[Defines::iActiveZoo][tile];
}

}  // namespace

void UpgradeZooTile::OpenWindow(engine::Sprite sprThumbnail, bool restore, ZooTile* zTile) {
  if (!zTile) return;
  BaseColor.a = 0.5f;
  imgShadow->color = BaseColor;
  FadeWindowIn(*imgShadow);
  object().setActive(true);
  _imgThumbnail->sprite = sprThumbnail;
  // Bound before the first ChangeMultiplier call, which returns without doing anything while there
  // is no tile.
  _ztSelf = zTile;
  _iActiveMultiplier = 0;
  ChangeMultiplier(0);
  SetBackgroundHeight(_rtWindowBack, restore ? kRestoreHeight : kUpgradeHeight);
  ShowObject(_goUpgrade, !restore);
  ShowObject(_goRestore, restore);
  UpdateZooEarningText();
  UpdateEarningText();
  CheckArrows();
  UpdateNameText();
  SetText(txtZooEarningCaption, WindowUpperText(LString::ZOO_EARNINGS_PER_MINUTE));
  SetText(txtEarningCaption, WindowUpperText(LString::EARNINGS));
  _iActiveMultiplier = 0;
  ChangeMultiplier(0);
  UpdateLevelText();
}

// An index outside the three amounts, or a call before a tile is bound, leaves the selection as it
// was. The selection is static, so it is shared by all instances of the window.
void UpgradeZooTile::ChangeMultiplier(int idx) {
  if (!_ztSelf || idx < 0 || idx >= int(iBuyMultiplicator.size())) return;
  _iActiveMultiplier = idx;
  for (int i = 0; i < int(imgButtons.size()); ++i)
    if (imgButtons[i]) imgButtons[i]->color = i == idx ? engine::kWhite : colButtonInactive;
  ShowChoice();
}

// Needs a bound tile; both callers check for one. The tile has to price the amount first, because
// the level count and final cost read further down belong to that pricing.
void UpgradeZooTile::ShowChoice() {
  _ztSelf->CanBeUpgraded(iBuyMultiplicator[_iActiveMultiplier]);
  SetText(txtPrice, _ztSelf->_nbUpgradePrice.GetNbAsString());
  SetText(txtAmountCost, _ztSelf->_nbFinalUpgradeCost.GetNbAsString());
  const int level = _ztSelf->GetTileLevel();
  const bool atTop = level >= Defines::MAX_LEVEL;
  SetText(txtMaxCaption,
          atTop ? std::string(kMaxText)
                : std::string(kMaxText) + " (" + std::to_string(_ztSelf->AffordableLevels()) + ")");
  const int levels = _ztSelf->iUpgradeLevels;
  // Empty at the top level or when no level is covered, which also clears the gain left by an
  // earlier choice.
  const std::string gain =
      levels > 0 && !atTop
          ? "+" + _ztSelf->GainPerMinuteOf(levels).GetNbAsString() + WindowText(LString::PER_MIN)
          : std::string();
  for (engine::Label* label : txtGains) SetText(label, gain);
  SetBuyFaces(ChoiceAvailable());
  // Has to come last: at the top level it replaces the prices written above with the fixed text
  // and turns the buy faces to unavailable.
  CheckButtonByLevel(level);
}

bool UpgradeZooTile::ChoiceAvailable() const {
  // A MAX choice that covers no level buys nothing, whatever money arrives later.
  return _ztSelf->iUpgradeLevels > 0 &&
         Defines::_nbTotalCoins.IsGreater(_ztSelf->_nbFinalUpgradeCost) &&
         _ztSelf->GetTileLevel() < Defines::MAX_LEVEL;
}

// Also works while the window is closed: then, and for the fixed amounts, the stored count and
// cost are kept and only compared with the current coins.
void UpgradeZooTile::CheckButtonColor() {
  if (!_ztSelf) return;
  // While the window shows MAX, its count and price follow the money.
  if (object().activeSelf() && _iActiveMultiplier == kMaxChoice)
    ShowChoice();
  else
    SetBuyFaces(ChoiceAvailable());
}

// Below the top level this only brings the coin back and leaves prices and faces to the caller. At
// the top level it overwrites them, so it must run after they are set.
void UpgradeZooTile::CheckButtonByLevel(int lvl) {
  const bool atTop = lvl >= Defines::MAX_LEVEL;
  ShowObject(goAmountCoin, !atTop);
  if (!atTop) return;
  SetText(txtPrice, kMaxText);
  SetText(txtAmountCost, kMaxText);
  SetBuyFaces(false);
}

// Changes only the picture. The button can still be pressed, which is why Buy tests the level
// count and the money itself.
void UpgradeZooTile::SetBuyFaces(bool available) {
  for (engine::Button* button : btnsBuy) {
    if (!button) continue;
    if (auto* image = button->object().get<engine::Image>())
      image->sprite = sprButtons[available ? 0 : 1];
  }
}

void UpgradeZooTile::UpgradeOutlet() {
  Buy(true);
}

void UpgradeZooTile::TestUpgrade() {
  Buy(false);
}

void UpgradeZooTile::Buy(bool charge) {
  if (!_ztSelf) return;
  // A MAX choice that covered no level leaves zero levels with the previous cost in place;
  // buying it would take money (and could mark an unbuilt habitat built) for nothing.
  const bool chosen = _ztSelf->iUpgradeLevels > 0;
  const bool affordable = !charge || Defines::_nbTotalCoins.IsGreater(_ztSelf->_nbFinalUpgradeCost);
  // The tests run from left to right, so the tile is asked to upgrade only after the count and the
  // money have passed. A refused purchase takes no money and plays no sound.
  if (chosen && affordable &&
      _ztSelf->UpgradeOutlet(_bCloseWindowAfterUpgrade, _ztSelf->iUpgradeLevels)) {
    // The cost must be taken before UpgradeWindow, which selects the single-level amount and has
    // the tile price the next purchase.
    if (charge) Defines::_nbTotalCoins.Sub(_ztSelf->_nbFinalUpgradeCost);
    // A new picture stage sounds its celebration instead.
    if (!_bCloseWindowAfterUpgrade) AudioManager::Play(engine::synth::kPurchase);
    _ztSelf->UpdatePrice();
    UpdateEarningText();
    if (Game::instance) Game::instance->UpdateZooEarning();
    Defines::SaveTotalCoins();
    UpgradeWindow();
    // The celebration that follows dims the board itself; the window fading out under it
    // would show its panel there for a few frames.
    if (_bCloseWindowAfterUpgrade) HideWindowAtOnce(*imgShadow, object());
  }
  UpdateZooEarningText();
  UpdateLevelText();
}

// Turns a restore window into an upgrade window once the habitat is bought, and puts the selection
// back to one level. That selection prices the tile again and rewrites both price labels.
void UpgradeZooTile::UpgradeWindow() {
  SetBackgroundHeight(_rtWindowBack, kUpgradeHeight);
  ShowObject(_goUpgrade, true);
  ShowObject(_goRestore, false);
  SetText(txtPrice, _ztSelf->_nbUpgradePrice.GetNbAsString());
  SetText(txtAmountCost, _ztSelf->_nbUpgradePrice.GetNbAsString());
  UpdateZooEarningText();
  _iActiveMultiplier = 0;
  ChangeMultiplier(0);
}

void UpgradeZooTile::UpdateZooEarningText() {
  SetText(txtZooEarning, Defines::nbGainPerMinute.GetNbAsString() + WindowText(LString::PER_MIN));
}

void UpgradeZooTile::UpdateEarningText() {
  if (!_ztSelf) return;
  if (_ztSelf->GetTileLevel() <= 1) _ztSelf->UpgradeEarnings(0, 1);
  // What the habitat pays with research, the wheel and the stars, as the header sums it.
  SetText(txtHabitatEarning,
          _ztSelf->_nbGainPerMinute.GetNbAsString() + WindowText(LString::PER_MIN));
}

void UpgradeZooTile::UpdateNameText() {
  if (_ztSelf) SetText(txtName, WindowUpperText(AnimalNameId(_ztSelf->_iTileType)));
}

// Two built habitats are the least that makes scrolling useful: with only one, ScrollOutlet would
// come back to the same tile.
void UpgradeZooTile::CheckArrows() {
  int built = 0;
  for (int i = 0; i < Defines::TILES_PER_LEVEL; ++i)
    if (PictureStage(i) != 0) ++built;
  for (engine::Object* arrow : goArrows) ShowObject(arrow, built > 1);
}

void UpgradeZooTile::UpdateLevelText() {
  if (!_ztSelf) return;
  const int level = _ztSelf->GetTileLevel();
  SetText(txtLevel, WindowText(LString::LEVEL) + ": " + std::to_string(level));
  const int tier = GetTierByLEvel();
  CheckButtonByLevel(level);
  // Tier n spans the bounds n - 1 and n. The tier runs from 1 to 4, so the table needs entries 0
  // to 4.
  const int low = Defines::iLevelTier[tier - 1];
  const int high = Defines::iLevelTier[tier];
  SetText(txtTierMarks[0], std::to_string(low));
  SetText(txtTierMarks[1], std::to_string(high));
  if (!rtFill || !rtBar) return;
  // The filled share of the current tier. With bounds 10 and 25, level 16 and a bar 300 wide, the
  // fill is 300 / 15 * 6 = 120 wide and its centre moves to (120 - 300) / 2 = -90, which puts its
  // left edge at -150, the same as the bar's.
  rtFill->size.x = rtBar->size.x / float(high - low) * float(level - low);
  // Objects are centred on their position: keep the fill's left edge on the bar's.
  rtFill->localPosition.x = (rtFill->size.x - rtBar->size.x) / 2;
}

// Searches from the highest bound down, so a level exactly on a bound already belongs to the tier
// above it: a level equal to entry 2 gives tier 3. Without a tile the level counts as 0.
int UpgradeZooTile::GetTierByLEvel() const {
  const int level = _ztSelf ? _ztSelf->GetTileLevel() : 0;
  for (int tier = 3; tier >= 1; --tier)
    if (level >= Defines::iLevelTier[tier]) return tier + 1;
  return 1;
}

void UpgradeZooTile::ScrollOutlet(int side) {
  if (!_ztSelf || !Game::instance) return;
  const int start = _ztSelf->_iTileIndex;
  int i = start;
  do {
    // Adding the tile count before the remainder keeps the index from going negative: a step of -1
    // from tile 0 lands on the last tile. Unbuilt tiles are skipped, and the loop ends at the
    // starting tile when no other is built.
    i = (i + side + Defines::TILES_PER_LEVEL) % Defines::TILES_PER_LEVEL;
  } while (i != start && PictureStage(i) == 0);
  Game::instance->ClickOnTile(i);
}

// The window object stays active until the fade has ended; reopening before that cancels the
// hiding.
void UpgradeZooTile::CloseWindow() {
  FadeWindowOut(*imgShadow, object());
}

void UpgradeZooTile::ClickOutsideWindow() {
  if (Game::instance) Game::instance->ClickForGain();
}

void UpgradeZooTile::update(float) {
  if (engine().input().backPressed()) CloseWindow();
}

void UpgradeZooTile::requireReferences(engine::SceneReferences& references) const {
  references.require(_imgThumbnail, "_imgThumbnail");
  references.require(_rtWindowBack, "_rtWindowBack");
  references.require(_goUpgrade, "_goUpgrade");
  references.require(_goRestore, "_goRestore");
  references.require(txtPrice, "txtPrice");
  references.require(txtAmountCost, "txtAmountCost");
  references.require(goAmountCoin, "goAmountCoin");
  references.requireEach(btnsBuy, "btnsBuy");
  references.require(txtHabitatEarning, "txtHabitatEarning");
  references.require(txtZooEarning, "txtZooEarning");
  references.requireEach(goArrows, "goArrows");
  references.require(txtName, "txtName");
  references.require(txtLevel, "txtLevel");
  references.requireEach(txtTierMarks, "txtTierMarks");
  references.require(rtFill, "rtFill");
  references.require(rtBar, "rtBar");
  references.require(imgShadow, "imgShadow");
  references.requireEach(imgButtons, "imgButtons");
}
