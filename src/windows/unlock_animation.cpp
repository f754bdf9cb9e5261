/*
 * Celebrates a tile's new picture by lifting the tile into a layer of its own.
 * StartUpdateAnimation stores the tile's place on the board, moves it under _tHolder and starts a
 * chain of tweens: the tile grows, the shines grow, then the picture changes and the shines
 * shrink. CloseWindow may come before the chain ends and puts the tile back. _tmpZooTile is set
 * while a tile is held, and the later steps test it.
 */
#include "windows/unlock_animation.h"

#include "engine/engine.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "zoo/peoples.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kShineGrowSeconds = 0.15f;
constexpr float kShineShrinkSeconds = 0.35f;
constexpr float kShineShrinkDelay = 0.1f;
constexpr engine::Vec3 kZero{0, 0, 0};
constexpr engine::Vec3 kOne{1, 1, 1};

}  // namespace

void UnlockAnimation::StartUpdateAnimation(ZooTile* zt, engine::Sprite spr) {
  if (!zt || !_tHolder) return;
  // A celebration still open gives its tile back first, so no tile is left in this layer.
  if (_tmpZooTile) CloseWindow();
  _zt = zt;
  // The first stage is a habitat just built; every later one is a celebration.
  AudioManager::Play(zt->GetPictureStage() <= 1 ? engine::synth::kBuild : engine::synth::kFanfare);
  for (engine::Object* shine : _goShine)
    if (shine) shine->localScale = kZero;
  engine::Object& tile = zt->object();
  // Read before anything is reparented, since CloseWindow restores the tile from these values.
  _tDefaultParent = tile.parent();
  _iPosInParent = tile.siblingIndex();
  _goZooTile = &tile;
  _vecBaseLocalPos = tile.localPosition;
  // Has to come before the tile moves, or its points would travel with it into this layer. It also
  // needs _tDefaultParent, set above.
  LeavePointsOnBoard(*zt);
  tile.setParent(*_tHolder);
  tile.setWorldPosition(kZero);
  tile.localPosition = kZero;
  _tmpZooTile = zt;
  // Hidden at once: this layer's own frame step, which keeps it hidden, first runs in the next
  // frame.
  zt->DisableUpgradeIcon();
  bAnimation = true;
  object().setActive(true);
  tile.localScale = kOne;
  engine().tweens().scale(tile, vecEndSize, kGrowSeconds).setOnComplete([this] { StartShine(); });
  // Set after the earlier celebration was closed above, because CloseWindow puts sprImg on the
  // tile it gives back.
  sprImg = spr;
}

void UnlockAnimation::StartShine() {
  for (size_t i = 0; i < _goShine.size(); ++i) {
    if (!_goShine[i]) continue;
    auto& tween = engine().tweens().scale(*_goShine[i], vecEndSize2, kShineGrowSeconds);
    // The shines all grow for the same time, so the last one carries the callback and HideShine
    // runs once.
    if (i + 1 == _goShine.size()) tween.setOnComplete([this] { HideShine(); });
  }
}

void UnlockAnimation::HideShine() {
  if (_tmpZooTile) {
    // The window may close before the callback runs, so it tests the held tile again.
    _tmpZooTile->ShowImage(sprImg, [this] {
      if (_tmpZooTile) _tmpZooTile->ChangeImage(sprImg);
    });
  }
  for (engine::Object* shine : _goShine)
    if (shine)
      engine().tweens().scale(*shine, kZero, kShineShrinkSeconds).setDelay(kShineShrinkDelay);
}

void UnlockAnimation::update(float) {
  if (!bAnimation) return;
  if (_goShine[0]) _goShine[0]->localEuler.z += iAngle;
  if (_goShine[1]) _goShine[1]->localEuler.z -= iAngle;
  if (_tmpZooTile) _tmpZooTile->DisableUpgradeIcon();
}

void UnlockAnimation::CloseWindow() {
  if (!_tmpZooTile || !_goZooTile) return;
  _goZooTile->localScale = kOne;
  object().setActive(false);
  bAnimation = false;
  // Sets the final picture even when the window closes before HideShine got to it.
  _tmpZooTile->ChangeImage(sprImg);
  for (engine::Object* shine : _goShine)
    if (shine) engine().tweens().cancel(*shine);
  if (_zt) engine().tweens().cancel(_zt->object());
  _tmpZooTile = nullptr;
  TakePointsBack();
  if (_tDefaultParent) {
    _goZooTile->setParent(*_tDefaultParent);
    _goZooTile->setSiblingIndex(_iPosInParent);
  }
  // Relative to the parent, so it is set once the tile is back under it.
  _goZooTile->localPosition = _vecBaseLocalPos;
}

void UnlockAnimation::LeavePointsOnBoard(ZooTile& zt) {
  _leftOnBoard.clear();
  if (!zt.pplScript || !_tDefaultParent) return;
  for (engine::Object* points : zt.pplScript->goGoPeoplesPoints)
    if (points) _leftOnBoard.push_back({points, points->siblingIndex(), points->localPosition});
  int slot = _iPosInParent;
  // Moved in a second pass, as taking one point out could shift the sibling indices of those not
  // yet recorded. For a tile at index 4, three points take 4, 5 and 6.
  for (const LeftOnBoard& left : _leftOnBoard) {
    left.points->setParent(*_tDefaultParent, true);
    left.points->setSiblingIndex(slot++);
  }
}

void UnlockAnimation::TakePointsBack() {
  // In the order they had among the tile's children, so each index is right when it is set.
  for (const LeftOnBoard& left : _leftOnBoard) {
    left.points->setParent(*_goZooTile);
    left.points->setSiblingIndex(left.siblingIndex);
    left.points->localPosition = left.localPosition;
  }
  _leftOnBoard.clear();
}

void UnlockAnimation::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(_goShine, "_goShine");
  references.require(_tHolder, "_tHolder");
}
