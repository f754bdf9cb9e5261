/*
 * Paints the backdrop and the logo as two separate pictures, each a list of layers from back to
 * front. registerSplash() hands the painters to paint(), which runs them at once and stores the
 * results in the bank. Many coordinates are fixed numbers that suit the sizes given there, so
 * changing a size means moving them too.
 */
#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The first screen: a sky with soft rays and the game's logo.
namespace art {

using namespace palette;

namespace {

void sky(Picture& p) {
  const Color top = rgb(0x5EC2F2), bottom = rgb(0xBFEBFF);
  constexpr int kBands = 24;
  const float band = p.height() / kBands;
  for (int i = 0; i < kBands; ++i) {
    // Dividing by kBands - 1 lets the last band reach the bottom colour exactly.
    const float t = float(i) / (kBands - 1);
    const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                  top.b + (bottom.b - top.b) * t, 1};
    // At height 1920 a band is 80 high. The extra pixel overlaps the next band, so rounding leaves
    // no seam.
    p.rect({0, band * float(i), p.width(), band + 1}, c);
  }
  // The second colour is fully transparent, so only 10 of the 20 rays show.
  rays(p, {p.width() / 2, p.height() * 0.45f}, p.height(), 20, kWhite.withAlpha(0.12f),
       kWhite.withAlpha(0.0f));
  for (Vec2 at : {Vec2{200, 300}, Vec2{860, 520}, Vec2{320, 1500}, Vec2{820, 1700}}) {
    p.ellipse(at, 110, 44, kWhite.withAlpha(0.8f));
    p.ellipse({at.x - 60, at.y + 6}, 70, 36, kWhite.withAlpha(0.8f));
    p.ellipse({at.x + 40, at.y - 26}, 70, 44, kWhite.withAlpha(0.8f));
  }
  p.rect({0, p.height() - 240, p.width(), 240}, kGrass);
  // The wide ellipse turns the flat top of the grass into a hill, rising 70 pixels above the strip
  // at its middle.
  p.ellipse({p.width() / 2, p.height() - 230}, p.width() * 0.7f, 80, kGrass);
  tufts(p, {0, p.height() - 220, p.width(), 200}, 60, kGrassDark, 9);
}

void logo(Picture& p) {
  const Vec2 c{400, 250};
  rays(p, c, 250, 16, rgb(0xFFF3B0, 0.55f), rgb(0xFFFFFF, 0.0f));
  litRect(p, {110, 150, 580, 200}, 90, kGreen, {.rim = 12, .shadow = 14, .shine = 0.35f});
  outlinedText(p, "ZOO", {400, 240}, 170, kWhite, darker(kGreen, 0.5f));
  // This plate starts at 340, 10 above the green panel's lower edge, so it must come later to
  // overlap it.
  litRect(p, {230, 340, 340, 76}, 38, kOrange, {.rim = 7, .shadow = 8, .shine = 0.3f});
  outlinedText(p, "IDLE", {400, 374}, 48, kWhite, darker(kOrange, 0.45f));
  standingGlyph(p, "🦁", {120, 190}, 150);
  standingGlyph(p, "🦒", {690, 190}, 170, true);
  standingGlyph(p, "🐧", {150, 470}, 90);
  standingGlyph(p, "🐘", {660, 480}, 110, true);
  star(p, {250, 90}, 26, 11, 5, kGold);
  star(p, {560, 70}, 20, 9, 5, kGold);
}

}  // namespace

void registerSplash(engine::SpriteBank& bank) {
  paint(bank, "splash/sky", 1080, 1920, sky);
  paint(bank, "splash/logo", 800, 500, logo);
}

}  // namespace art
