/*
 * Mirrors an object by negating its remembered left-to-right x, so applying it twice does not flip
 * it back: 120 becomes -120 each time.
 */
#include "text/reading_order.h"

#include "engine/components.h"
#include "engine/object.h"
#include "text/localization_manager.h"

namespace {

engine::Label::Align Mirrored(engine::Label::Align align) {
  switch (align) {
    case engine::Label::Align::Left:
      return engine::Label::Align::Right;
    case engine::Label::Align::Right:
      return engine::Label::Align::Left;
    default:
      return align;
  }
}

}  // namespace

void ReadingOrder::awake() {
  fLeftToRightX_ = object().localPosition.x;
  bKnown_ = true;
}

void ReadingOrder::apply() {
  // A refresh of the texts can arrive before awake() has run, and x must be remembered before it
  // is first changed.
  if (!bKnown_) awake();
  const bool rightToLeft = LocalizationManager::i().RightToLeft();
  object().localPosition.x = rightToLeft ? -fLeftToRightX_ : fLeftToRightX_;
  // Alignment is swapped relative to its present value, so it may change only when the direction
  // does.
  if (rightToLeft == bMirrored_) return;
  bMirrored_ = rightToLeft;
  if (auto* label = object().get<engine::Label>()) label->align = Mirrored(label->align);
}
