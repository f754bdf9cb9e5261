#include "scenes/bonus_wheel_view.h"

BonusWheel& BuildBonusWheel(engine::Object& canvas, engine::Engine&) {
  return canvas.addChild("BonusWheel").add<BonusWheel>();
}
