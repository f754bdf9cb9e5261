/*
 * Passes visitors on to the walking points and keeps the research icon in step with the player's
 * money. Each frame tests whether some item can be bought and shows or hides the icon accordingly.
 */
#include "zoo/entrace.h"

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "zoo/peoples.h"

void Entrace::CreateEntrace() {
  if (pplScript) pplScript->PreparePoints(Peoples::ENTRANCE_KIND);
}

bool Entrace::PlacePerson(engine::Object& person) {
  return pplScript && pplScript->AddPerson(person);
}

bool Entrace::CheckIcons() const {
  const auto& levels = Defines::data.iBonusLevels[Defines::iActiveZoo];
  for (size_t i = 0; i < Defines::nbBonusBaseCost.size(); ++i)
    if (Defines::_nbTotalCoins.IsGreater(Defines::nbBonusBaseCost[i]) &&
        levels[i] < Defines::iMaxBonus[i])
      return true;
  return false;
}

void Entrace::ShowIcon() {
  // Called every frame while an item can be bought; the active test lets only the first call start
  // the bobbing.
  if (!_goUpdateIcons || _goUpdateIcons->activeSelf()) return;
  _goUpdateIcons->setActive(true);
  engine::Tweens& tweens = engine().tweens();
  if (tweens.isTweening(*_goUpdateIcons)) return;
  // Cancelling can leave the icon partway through its bob, so it is put back before the next one
  // starts; otherwise its path would shift.
  _goUpdateIcons->localPosition = vecDefaultPos;
  tweens.moveLocal(*_goUpdateIcons, 1, vecDefaultPos.y + 20, 1).setLoopPingPong().setAmbient();
}

void Entrace::HideIcon() {
  if (!_goUpdateIcons || !_goUpdateIcons->activeSelf()) return;
  _goUpdateIcons->setActive(false);
  engine().tweens().cancel(*_goUpdateIcons);
}

void Entrace::update(float) {
  if (CheckIcons())
    ShowIcon();
  else
    HideIcon();
}

void Entrace::requireReferences(engine::SceneReferences& references) const {
  references.require(pplScript, "pplScript");
  references.require(_goUpdateIcons, "_goUpdateIcons");
}
