#include "fx/floating_numbers.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

void FloatingNumbers::start() {
  BuildPool();
}

// Copies the template once per slot; the template is hidden first so the copies start hidden.
void FloatingNumbers::BuildPool() {
  if (_bPoolBuilt || !_goFloatNb) return;
  _bPoolBuilt = true;
  _iCurrentIdx = 0;
  for (int i = 0; i < TEXTS_COUNT; ++i) {
    _goFloatNb->setActive(false);
    engine::Object& copy = _goFloatNb->clone(object());
    copy.localPosition = {0, 0, 0};
    _goAllTexts[i] = &copy;
    _cgAllTexts[i] = copy.get<engine::FadeGroup>();
    _lblAllTexts[i] = copy.get<engine::Label>();
  }
}

void FloatingNumbers::EmitText(const std::string& str, engine::Vec3 pos) {
  BuildPool();
  if (!_bPoolBuilt) return;
  const int i = _iCurrentIdx;
  engine::Object& slot = *_goAllTexts[i];
  engine::FadeGroup* fade = _cgAllTexts[i];
  slot.setWorldPosition(pos);
  slot.localScale = START_SCALE;
  slot.setActive(true);
  if (_lblAllTexts[i]) _lblAllTexts[i]->text = str;
  if (fade) fade->alpha = 1;

  // A slot reused before its rise ended starts over; the old rise must not hide it early.
  engine::Tweens& tweens = engine().tweens();
  tweens.cancel(slot);
  tweens.value(slot, 1, 0, ANIMATION_TIME).setAmbient().setOnUpdate([fade](float v) {
    if (fade) fade->alpha = v;
  });
  engine::Object* target = &slot;
  tweens.moveLocal(slot, 1, slot.localPosition.y + RISE, ANIMATION_TIME)
      .setAmbient()
      .setOnComplete([target] { target->setActive(false); });
  tweens.scale(slot, END_SCALE, ANIMATION_TIME).setAmbient();

  _iCurrentIdx = i + 1 == TEXTS_COUNT ? 0 : i + 1;
}

void FloatingNumbers::requireReferences(engine::SceneReferences& references) const {
  references.require(_goFloatNb, "_goFloatNb");
}
