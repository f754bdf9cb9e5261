#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The interface: window panel, buttons, arrows, close and settings controls, bars, tabs,
// toggles and the shine behind celebrations.
namespace art {

using namespace palette;

namespace {

void panel(Picture& p) {
  const Box frame = p.bounds().inset(10);
  litRect(p, frame, 70, rgb(0x45A8E0), {.rim = 10, .shadow = 10, .shine = 0});
  const Box inner = frame.inset(30);
  // The darker copy sits 4 pixels higher, so only a thin strip shows above the cream area and
  // makes it look sunken.
  p.rect(inner.moved(0, -4), darker(kCream, 0.25f), 48);
  p.rect(inner, kCream, 48);
  p.rect({inner.x + 48, inner.y + 8, inner.w - 96, 12}, kWhite.withAlpha(0.6f), 6);
}

// The corner radius follows the height: 39 pixels on a 130 high button, 30 on a 100 high one. The
// shift up and left leaves 8 pixels free on the right and 9 below, against 4 and 3 opposite.
void button(Picture& p, Color face) {
  litRect(p, p.bounds().inset(6).moved(-2, -3), p.height() * 0.3f, face,
          {.rim = 6, .shadow = 8, .shine = 0.4f});
}

void roundControl(Picture& p, Color face) {
  // The radius comes from the width alone, so the canvas should be square; 110 pixels give a
  // radius of 47.
  const float r = p.width() / 2 - 8;
  litEllipse(p, {p.width() / 2 - 2, p.height() / 2 - 3}, r, r, face,
             {.rim = r * 0.1f, .shadow = r * 0.12f, .shine = 0.35f});
}

void sideArrow(Picture& p, float degrees) {
  roundControl(p, kGold);
  const Vec2 c{p.width() / 2 - 2, p.height() / 2 - 4};
  arrow(p, {c.x, c.y + 3}, 54, degrees, darker(kOrange, 0.3f));
  arrow(p, c, 54, degrees, kWhite);
}

void closeCross(Picture& p) {
  roundControl(p, kRed);
  const Vec2 c{p.width() / 2 - 2, p.height() / 2 - 4};
  // The dark pass at 3 must come before the white one at 0, or it would cover the cross.
  for (float dy : {3.f, 0.f}) {
    const Color ink = dy > 0 ? darker(kRed, 0.4f) : kWhite;
    p.line({c.x - 20, c.y - 20 + dy}, {c.x + 20, c.y + 20 + dy}, 14, ink);
    p.line({c.x + 20, c.y - 20 + dy}, {c.x - 20, c.y + 20 + dy}, 14, ink);
  }
}

void settings(Picture& p) {
  roundControl(p, kBlue);
  const Vec2 c{p.width() / 2 - 2, p.height() / 2 - 4};
  gear(p, {c.x, c.y + 3}, 34, darker(kBlue, 0.4f), darker(kBlue, 0.4f));
  gear(p, c, 34, kWhite, kBlue);
}

// The achievements' button: a trophy on a gold round control.
void trophy(Picture& p) {
  roundControl(p, kGold);
  p.glyph("🏆", {p.width() / 2 - 2, p.height() / 2 - 2}, p.height() * 0.5f);
}

// The toast of an achievement earned: a dark green plate with a gold rim.
void toast(Picture& p) {
  litRect(p, p.bounds().inset(6), p.height() / 2 - 6, rgb(0x2F6B2A),
          {.rim = 6, .shadow = 6, .shine = 0.25f});
}

// The next goal's line: a dark green strip, round at its ends, see-through enough to show the
// board under it.
void goalLine(Picture& p) {
  p.rect(p.bounds(), rgb(0x1A3F26, 0.8f), p.height() / 2);
}

void bar(Picture& p, Color face, bool track) {
  const Box box = p.bounds().inset(3);
  const float r = box.h / 2;
  // The track returns before face is read, so its caller can pass an empty colour. Its inner area
  // leaves 6 pixels at the top and 4 below, the reverse of the fill, so one looks hollow and the
  // other raised.
  if (track) {
    p.rect(box, rgb(0x5A3E2B, 0.85f), r);
    p.rect({box.x + 4, box.y + 6, box.w - 8, box.h - 10}, rgb(0x3A281C, 0.9f), r - 4);
    return;
  }
  p.rect(box, darker(face, 0.3f), r);
  p.rect({box.x + 4, box.y + 4, box.w - 8, box.h - 10}, face, r - 4);
  p.rect({box.x + 18, box.y + 9, box.w - 36, box.h * 0.22f}, lighter(face, 0.45f), r / 3);
}

void tab(Picture& p) {
  const Box box = p.bounds().inset(6);
  const float r = 30;
  const Color face = kGold;
  p.rect(box.moved(4, 0), kShadow, r);
  p.rect(box, darker(face, 0.3f), r);
  p.rect({box.x + 6, box.y + 6, box.w - 12, box.h - 6}, face, r - 6);
  // These two square strips cover the rounded lower corners, so the tab ends flat at the bottom
  // while the 6 pixel dark edge continues down both sides.
  p.rect({box.x, box.bottom() - r, box.w, r}, darker(face, 0.3f));
  p.rect({box.x + 6, box.bottom() - r, box.w - 12, r}, face);
  p.rect({box.x + 26, box.y + 14, box.w - 52, 18}, lighter(face, 0.45f), 9);
}

void tabMark(Picture& p) {
  p.ellipse({21, 21}, 18, 18, darker(kRed, 0.3f));
  p.ellipse({20, 19}, 16, 16, kRed);
  p.text("!", {20, 20}, 26, kWhite);
}

void toggle(Picture& p, bool on) {
  const Box box = p.bounds().inset(6);
  const Color face = on ? kGreen : kGrey;
  litRect(p, box, box.h / 2, face, {.rim = 5, .shadow = 5, .shine = 0});
  // On the 160 x 80 canvas the box is 148 x 68 and the knob's radius 28, which puts its centre at
  // x = 118 when on and 42 when off.
  const float knob = box.h / 2 - 6;
  const Vec2 at{on ? box.right() - knob - 8 : box.x + knob + 8, box.cy() - 2};
  litEllipse(p, at, knob, knob, kWhite, {.rim = 3, .shadow = 4, .shine = 0});
}

// The bar over the zoo: deep green with a lighter top edge, a gold rim at the bottom and a
// darker pill behind the money.
void header(Picture& p) {
  const float w = p.width(), h = p.height();
  // The top rows stay the dark green that a tall screen carries on above the header.
  p.rect({0, 0, w, h}, rgb(0x1F5E35));
  p.rect({0, 2, w, h * 0.45f - 2}, rgb(0x2A7443));
  p.rect({0, 2, w, 6}, lighter(rgb(0x2A7443), 0.3f));
  p.rect({0, h - 12, w, 12}, darker(kGold, 0.2f));
  p.rect({0, h - 12, w, 4}, kGold);
  p.rect({24, 18, 560, h - 48}, rgb(0x123D22, 0.75f), (h - 48) / 2);
}

// The round-cornered plate under a tile's number.
void numberPlate(Picture& p) {
  const Box box = p.bounds().inset(2);
  p.rect(box.moved(1, 2), kShadow, 14);
  p.rect(box, rgb(0x173F27, 0.85f), 14);
  p.rect({box.x + 6, box.y + 4, box.w - 12, 8}, kWhite.withAlpha(0.18f), 4);
}

void shine(Picture& p) {
  const Vec2 c{p.width() / 2, p.height() / 2};
  // Layered rays and glows, so the light is strongest in the middle and fades outwards.
  for (float reach : {1.f, 0.72f, 0.45f})
    rays(p, c, p.width() / 2 * reach, 16, rgb(0xFFF3B0, 0.3f), rgb(0xFFFFFF, 0.2f));
  // These radii are fixed, unlike the rays, which scale with the canvas width.
  for (float r : {190.f, 130.f, 80.f}) p.ellipse(c, r, r, rgb(0xFFF8D0, 0.22f));
}

}  // namespace

void registerInterface(engine::SpriteBank& bank) {
  paint(bank, "ui/panel", 960, 1100, panel);

  const struct {
    const char* name;
    Color face;
    int width, height;
  } kButtons[] = {{"ui/button_green", kGreen, 380, 130},
                  {"ui/button_grey", kGrey, 380, 130},
                  {"ui/button_blue", kBlue, 380, 130},
                  {"ui/button_red", kRed, 380, 130},
                  {"ui/button_small", kOrange, 220, 100}};
  for (const auto& b : kButtons)
    paint(bank, b.name, b.width, b.height, [&](Picture& p) { button(p, b.face); });

  paint(bank, "ui/arrow_left", 110, 110, [](Picture& p) { sideArrow(p, 180); });
  paint(bank, "ui/arrow_right", 110, 110, [](Picture& p) { sideArrow(p, 0); });
  paint(bank, "ui/close", 100, 100, closeCross);
  paint(bank, "ui/settings", 120, 120, settings);
  paint(bank, "ui/trophy", 120, 120, trophy);
  paint(bank, "ui/toast", 740, 150, toast);
  paint(bank, "ui/goal_line", 820, 54, goalLine);
  paint(bank, "ui/bar_back", 700, 50, [](Picture& p) { bar(p, {}, true); });
  paint(bank, "ui/bar_fill", 700, 50, [](Picture& p) { bar(p, kGreen, false); });
  // At the research tabs' own size, so its round corners are not stretched.
  paint(bank, "ui/tab", 450, 80, tab);
  paint(bank, "ui/tab_mark", 40, 40, tabMark);
  paint(bank, "ui/toggle_on", 160, 80, [](Picture& p) { toggle(p, true); });
  paint(bank, "ui/toggle_off", 160, 80, [](Picture& p) { toggle(p, false); });
  paint(bank, "ui/header", 1080, 170, header);
  paint(bank, "ui/number_plate", 54, 54, numberPlate);
  paint(bank, "fx/shine", 900, 900, shine);
}

}  // namespace art
