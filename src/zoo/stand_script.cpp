/*
 * Counts up while the gain button is hidden and shows it after _fStandTime; collecting the bonus
 * pays through Game, hides the button and restarts the count.
 */
#include "zoo/stand_script.h"

#include "engine/object.h"
#include "zoo/game.h"

void StandScript::start() {
  _fTime = 0;
}

void StandScript::update(float dt) {
  if (!goGainButton || goGainButton->activeSelf()) return;
  _fTime += dt;
  if (_fTime >= _fStandTime) goGainButton->setActive(true);
}

void StandScript::GainBonus() {
  if (!goGainButton || !goGainButton->activeSelf()) return;
  const engine::Vec3 at = object().worldPosition();
  if (Game::instance) Game::instance->GainUpgrade({at.x, at.y});
  goGainButton->setActive(false);
  _fTime = 0;
}
