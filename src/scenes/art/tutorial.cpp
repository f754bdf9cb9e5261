#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The tutorial overlay: the speech bubbles, the pulsing circle and the pointing hand.
namespace art {

using namespace palette;

namespace {

constexpr Color kBubbleOutline = rgb(0x40597F);

// A rounded white bubble whose tail points down to the speaker on the left or the right.
void bubble(Picture& p, bool tailLeft) {
  const float tailX = tailLeft ? 150.f : 510.f;
  p.polygon({{tailX - 40, 380}, {tailX + 40, 380}, {tailX, 436}}, kBubbleOutline);
  litRect(p, {8, 8, 644, 392}, 44, kWhite, {.rim = 6, .shadow = 0, .shine = 0});
  p.polygon({{tailX - 32, 390}, {tailX + 32, 390}, {tailX, 424}}, kWhite);
}

void circle(Picture& p) {
  stroke(p, arc({100, 100}, 88, 0, 360, 48), 12, rgb(0xFFEB4D));
}

void hand(Picture& p) {
  p.glyph("👆", {80, 80}, 150);
}

}  // namespace

void registerTutorial(engine::SpriteBank& bank) {
  paint(bank, "tutorial/bubble_right", 660, 440, [](Picture& p) { bubble(p, true); });
  paint(bank, "tutorial/bubble_left", 660, 440, [](Picture& p) { bubble(p, false); });
  paint(bank, "tutorial/circle", 200, 200, circle);
  paint(bank, "tutorial/hand", 160, 160, hand);
}

}  // namespace art
