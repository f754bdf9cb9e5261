/*
 * Paints the finale's pictures into the bank by name. Shapes drawn later cover earlier ones, so
 * each drawing runs from the back to the front.
 */
#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/palette.h"
#include "scenes/art/picture.h"
#include "scenes/art/shapes.h"

// The season's finale: a burst of golden rays, stars and confetti behind the keepers, and the
// star that stands for the seasons' stars on the map and in the header.
namespace art {

using namespace palette;

namespace {

void burst(Picture& p) {
  const Vec2 c{p.width() / 2, p.height() / 2};
  rays(p, c, p.width() / 2, 24, rgb(0xFFE37A, 0.7f), rgb(0xFFFFFF, 0.0f));
  p.ellipse(c, 170, 170, rgb(0xFFF3B0, 0.55f));
  Scatter scatter(2027);
  const Color confetti[] = {kRed, kBlue, kGreen, kPink, kPurple, kTeal, kOrange};
  for (int i = 0; i < 70; ++i) {
    const Vec2 at = scatter.inside(p.bounds().inset(40));
    const float w = scatter.between(10, 22), h = scatter.between(18, 34);
    const float lean = scatter.between(-0.6f, 0.6f) * w;
    // The lean moves the top edge one way and the bottom edge the other, making a slanted strip:
    // with w 20 and lean 12 the top spans x +2 to +22, the bottom -22 to -2. A corner lies at most
    // 24.2 sideways and 17 up or down from the centre, within the inset of 40.
    p.polygon({{at.x - w / 2 + lean, at.y - h / 2},
               {at.x + w / 2 + lean, at.y - h / 2},
               {at.x + w / 2 - lean, at.y + h / 2},
               {at.x - w / 2 - lean, at.y + h / 2}},
              confetti[i % 7]);
  }
  for (int i = 0; i < 12; ++i) {
    const Vec2 at = scatter.inside(p.bounds().inset(80));
    const float size = scatter.between(22, 48);
    star(p, at, size, size * 0.45f, 5, i % 3 ? kGold : kWhite);
  }
}

// Stacks a shadow, a dark star and a smaller gold one; raising the gold by 3 leaves the dark rim
// thicker below.
void seasonStar(Picture& p) {
  const Vec2 c{p.width() / 2, p.height() / 2 + 4};
  star(p, {c.x, c.y + 5}, 58, 26, 5, kShadow);
  star(p, c, 58, 26, 5, darker(kGold, 0.75f));
  star(p, {c.x, c.y - 3}, 50, 22, 5, kGold);
  p.ellipse({c.x - 14, c.y - 16}, 9, 6, kWhite.withAlpha(0.6f));
}

}  // namespace

void registerFinale(engine::SpriteBank& bank) {
  paint(bank, "finale/burst", 1000, 1000, burst);
  paint(bank, "icon/star", 128, 128, seasonStar);
  paint(bank, "icon/finale", 120, 120, [](Picture& p) { glyphBadge(p, {60, 60}, 56, kGold, "🎉"); });
}

}  // namespace art
