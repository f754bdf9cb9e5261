/*
 * Sets up one board tile as habitat, park, centre or empty ground, and works out what a habitat
 * earns. SetTile restores price and earnings from the records of the active zoo; UpdateEarnings
 * then derives the gain per minute and per payout from the level's gain and the bonuses. Stage and
 * level are read from Defines on each call and not kept in the tile, so a change of the active zoo
 * must be followed by SetTile.
 */
#include "zoo/zoo_tile.h"

#include <string>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "fx/floating_numbers.h"
#include "windows/upgrade_zoo_tile.h"
#include "zoo/number_copy.h"
#include "zoo/peoples.h"

namespace {

void Show(engine::Object* go, bool shown) {
  if (go) go->setActive(shown);
}

}  // namespace

// Returns true only if stored earnings were present and had to be replaced; missing ones are
// computed without being reported. The type and index are set first, because the save index, stage
// and level lookups below depend on them.
bool ZooTile::SetTile(int idx, int tileIndex, engine::Sprite sprThumbnail,
                      const std::vector<engine::Sprite>& spr, const Numbers* baseCost,
                      int OutletType, engine::Sprite sprCenter, engine::Sprite sprPark) {
  _sprAllImages = spr;
  _iTileType = idx;
  _iTileIndex = tileIndex;
  if (_lblTileNumber) _lblTileNumber->text = std::to_string(tileIndex + 1);
  const int r = GetCurentIdxOfSave();
  if (baseCost) {
    const auto& stored = Defines::data.fUpgrades[r];
    // A stored base value of 0 means that no price was saved yet, so the starting cost applies.
    const Numbers& price = stored[0] != 0 ? Defines::FromPair(stored) : *baseCost;
    CopyNumber(price, _nbUpgradeCost, 2);
    CopyNumber(price, _nbUpgradePrice, 2);
  }

  // Types above TILE_CENTER are habitats and are tested first; whatever matches no other case ends
  // up as an unturned park.
  if (idx > Defines::TILE_CENTER)
    SetAsOutlet();
  else if (idx == Defines::TILE_EMPTY)
    SetAsEmpty();
  else if (idx == Defines::TILE_PARK2)
    SetAsPark(true, sprPark);
  else if (idx == Defines::TILE_CENTER)
    SetAsCenter(sprCenter);
  else
    SetAsPark(false, sprPark);

  if (_imgThumbnail) {
    _imgThumbnail->object().setActive(bool(sprThumbnail));
    if (sprThumbnail) _imgThumbnail->sprite = sprThumbnail;
  }

  bool mended = false;
  if (idx >= Defines::TILE_OUTLET) {
    const Numbers& base = Defines::nbBaseIncome[OutletType];
    CopyNumber(base, _baseGainAmount, 2);
    _iAnimalType = Defines::iOutletAnimalClass[OutletType];
    const auto& earned = Defines::lvlData.fEarningsPerOutlet[r];
    const int level = GetTileLevel();
    if (level > 0 && (earned[0] == 0 || EarnedAtAnotherLevel(earned, level))) {
      // The earnings of a built habitat follow from its level, computed as a purchase computes
      // them: stored ones that are missing (the level record was damaged and set aside) or
      // that are those of another level (a level record older than the game record, saved
      // before the two were one commit) are computed again.
      mended = earned[0] != 0;
      UpgradeEarnings(0, level);
    } else {
      CopyNumber(earned[0] != 0 ? Defines::FromPair(earned) : base, _GainAmount, 2);
      Defines::SaveOutletEarning(_GainAmount, r);
    }
    CopyNumber(_GainAmount, _nbGainByLevel, 2);
    CopyNumber(_GainAmount, _nbGainPerMinute, 2);
    CopyNumber(_nbGainPerMinute, _nbGainPerSecond, 2);
    // A starting value for three payouts a minute; UpdateEarnings replaces it for built habitats
    // with the zoo's real payout rate.
    _nbGainPerSecond.Div(3, true);
  }
  if (pplScript) pplScript->PreparePoints(idx);
  return mended;
}

void ZooTile::SetAsEmpty() {
  DisableUpgrade();
  Show(_goPark, false);
  Show(_goOutlet, false);
}

void ZooTile::SetAsPark(bool rotate, engine::Sprite spr) {
  DisableUpgrade();
  Show(_goPark, true);
  Show(_goOutlet, false);
  if (!_goPark) return;
  auto* image = _goPark->get<engine::Image>();
  if (!image) return;
  if (spr) image->sprite = spr;
  // Half a turn about the vertical axis mirrors the picture, so two park types can share one.
  if (rotate) _goPark->localEuler = {0, 180, 0};
  image->setNativeSize();
}

void ZooTile::SetAsCenter(engine::Sprite spr) {
  DisableUpgrade();
  Show(_goPark, false);
  Show(_goOutlet, false);
  Show(_goCenter, true);
  if (!_goCenter) return;
  if (auto* image = _goCenter->get<engine::Image>()) {
    image->sprite = spr;
    image->setNativeSize();
  }
}

void ZooTile::SetAsOutlet() {
  Show(_goPark, false);
  Show(_goOutlet, true);
  // The stage is the index into the habitat's pictures, with 0 for one not yet built. A stage
  // without a picture leaves the present one.
  const int stage = GetPictureStage();
  if (stage >= 0 && stage < static_cast<int>(_sprAllImages.size()))
    SetOutletPicture(_sprAllImages[stage]);
}

void ZooTile::SetOutletPicture(engine::Sprite spr) {
  if (!_goOutlet) return;
  if (auto* image = _goOutlet->get<engine::Image>()) image->sprite = spr;
}

// A habitat opens its upgrade window; other tiles pay the tap gain just as Game::ClickForGain
// does.
void ZooTile::ClickOnTile() {
  if (_iTileType > Defines::TILE_CENTER) {
    OpenUpgradeWindow();
    return;
  }
  Defines::_nbTotalCoins.Add(Defines::TAP_GAIN);
  AudioManager::Play(engine::synth::kTap);
  Tally::Earned(Defines::TAP_GAIN);
  Tally::Tap();
  if (_uzgScript) _uzgScript->CheckButtonColor();
  if (_fsScript) {
    const engine::Vec2 at = engine().input().pointer();
    _fsScript->EmitText(Defines::TAP_GAIN.GetString(), {at.x, at.y, 0});
  }
}

// Starts again from _nbGainByLevel each time, so repeated calls do not pile the bonuses up.
// Game::UpdateZooEarning relies on this when it refreshes the built habitats.
void ZooTile::UpdateEarnings() {
  CopyNumber(_nbGainByLevel, _nbGainPerMinute, 2);
  const auto& M = Defines::fBonusMultipliers;
  // Summed in this order in float.
  fPerc = (M[Defines::BONUS_BABY] - 1) + (M[Defines::DietSlot(_iAnimalType)] - 1);
  for (int slot : Defines::SHARED_EARNING_SLOTS) fPerc += M[slot] - 1;
  fPerc += 1;
  _nbGainPerMinute.Mul(fPerc, true);
  _nbGainPerMinute.Mul(Defines::fWheelBonusMultiplicator, true);
  Season::Raise(_nbGainPerMinute);
  CopyNumber(_nbGainPerMinute, _nbGainPerSecond, 2);
  // fBusFrequency is payouts per minute, so the result is the gain per payout: 600 per minute at 3
  // payouts is 200. Game::UpdateTime adds exactly this amount.
  _nbGainPerSecond.Div(Defines::fBusFrequency, true);
  Defines::SaveData();
}

// The type is checked first, since stage 0 marks a habitat that is not built and other tiles must
// not earn whatever their record holds.
bool ZooTile::IsEnclosureActive() const {
  return _iTileType >= Defines::TILE_OUTLET && GetPictureStage() > 0;
}

int ZooTile::GetPictureStage() const {
  return Defines::data.iZooData[Defines::iActiveZoo][_iTileIndex];
}

int ZooTile::GetTileLevel() const {
  return Defines::data.iZooData2[Defines::iActiveZoo][_iTileIndex];
}

int ZooTile::GetCurentIdxOfSave() const {
  // The zoos lie one after another in the save: with 14 tiles to a zoo, tile 5 of zoo index 1 is
  // entry 19.
  return _iTileIndex + Defines::iActiveZoo * Defines::TILES_PER_LEVEL;
}

std::string ZooTile::GetValue() {
  return _GainAmount.GetString();
}

void ZooTile::UpdateTexts() {
  if (_uzgScript) _uzgScript->CheckButtonColor();
}

bool ZooTile::PlacePerson(engine::Object& person) {
  return pplScript && pplScript->AddPerson(person);
}

// Fades the picture in over the tile within half a second, then runs the callback. Without an
// overlay the callback runs at once, so the caller's next step is not lost.
void ZooTile::ShowImage(engine::Sprite spr, std::function<void()> a) {
  if (!_imgTmpImage) {
    if (a) a();
    return;
  }
  engine::Image* overlay = _imgTmpImage;
  overlay->object().setActive(true);
  overlay->color = engine::kWhite.withAlpha(0);
  overlay->sprite = spr;
  engine()
      .tweens()
      .value(overlay->object(), 0, 1, 0.5f)
      .setOnUpdate([overlay](float v) { overlay->color.a = v; })
      .setOnComplete([this, a = std::move(a)] {
        // The callback comes before the overlay is hidden, so a picture changed in it is swapped
        // while still covered.
        if (a) a();
        CloseTmpImg();
      });
}

void ZooTile::CloseTmpImg() {
  if (_imgTmpImage) _imgTmpImage->object().setActive(false);
}

// An empty sprite is ignored and the habitat keeps its picture.
void ZooTile::ChangeImage(engine::Sprite spr) {
  if (spr) SetOutletPicture(spr);
}

void ZooTile::requireReferences(engine::SceneReferences& references) const {
  references.require(_goPark, "_goPark");
  references.require(_goOutlet, "_goOutlet");
  references.require(_goCenter, "_goCenter");
  references.require(_goUpdateIcons, "_goUpdateIcons");
  references.require(_imgThumbnail, "_imgThumbnail");
  references.require(_lblTileNumber, "_lblTileNumber");
  references.require(_uzgScript, "_uzgScript");
  references.require(_fsScript, "_fsScript");
  references.require(_uaScript, "_uaScript");
  references.require(_imgTmpImage, "_imgTmpImage");
  references.require(pplScript, "pplScript");
}
