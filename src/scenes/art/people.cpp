/*
 * Paints small visitors and food stands from two constant tables and registers each under its
 * table index, as person/0 or stand/0. registerPeople walks the tables and passes one entry to
 * visitor or foodStand, which hold the shared shapes while the entry supplies colours and choices.
 * Both draw from back to front, so the order of the calls matters.
 */
#include <array>
#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The visitors walking the zoo and the food stands on its paths.
namespace art {

using namespace palette;

namespace {

// Separate from the keepers' Hat: both are in unnamed namespaces, so the two can share a name.
enum class Hat { None, Cap, SunHat };

struct Visitor {
  Color skin, hair, shirt, trousers;
  Hat hat;
  bool child;
};

constexpr Color kSkinLight = rgb(0xFFD7B5), kSkinTan = rgb(0xE8B07F), kSkinBrown = rgb(0xA8693F),
                kSkinDark = rgb(0x6F4327);
// The index is the number in the picture name, so reordering entries changes which figure a name
// shows.
constexpr std::array<Visitor, 8> kVisitors{{
    {kSkinLight, rgb(0x6B4226), kRed, rgb(0x34495E), Hat::Cap, false},
    {kSkinTan, rgb(0x2B2B2B), kTeal, rgb(0x5D6D7E), Hat::None, false},
    {kSkinBrown, rgb(0x1E1E1E), kGold, rgb(0x2E4053), Hat::SunHat, false},
    {kSkinDark, rgb(0x151515), kPurple, rgb(0x1F618D), Hat::None, false},
    {kSkinLight, rgb(0xE3B04B), kPink, rgb(0x7B5E57), Hat::None, false},
    {kSkinTan, rgb(0x4A2F1B), kBlue, rgb(0xF0E6D2), Hat::SunHat, false},
    {kSkinBrown, rgb(0x2B2B2B), kOrange, rgb(0x3B5998), Hat::Cap, true},
    {kSkinLight, rgb(0xC0392B), kGreen, rgb(0x6C3483), Hat::None, true},
}};

// A small standing figure, feet at the bottom of the picture; children are shorter.
void visitor(Picture& p, const Visitor& v) {
  // Scales nearly all measures, so a child keeps an adult's proportions.
  const float k = v.child ? 0.78f : 1.f;
  const float cx = p.width() / 2, ground = p.height() - 4;
  // Turns a height above the feet into a picture y. In a picture 70 high the ground is at 66, so
  // the head's centre, 55 up, lands at 11 for an adult and at about 23 for a child.
  auto y = [&](float fromFeet) { return ground - fromFeet * k; };
  p.ellipse({cx + 2, ground}, 13 * k, 4, kShadow);
  for (float dx : {-5.f, 5.f}) {
    p.rect({cx + dx * k - 3.5f * k, y(22), 7 * k, 20 * k}, v.trousers, 3);
    // The last term isn't scaled and moves each shoe one pixel outwards.
    p.ellipse({cx + dx * k + dx * 0.2f, y(2)}, 5 * k, 3, rgb(0x3B2A20));
  }
  // These are left edges, not centres, hence -15 and 11: with a width of 4.5 the sleeves lie on
  // either side of a torso that spans -11 to 11. Adding 2.2 centres the hand under its sleeve.
  for (float dx : {-15.f, 11.f}) {
    p.rect({cx + dx * k, y(44), 4.5f * k, 17 * k}, darker(v.shirt, 0.15f), 2.5f);
    p.ellipse({cx + (dx + 2.2f) * k, y(27)}, 2.8f * k, 2.8f * k, v.skin);
  }
  p.rect({cx - 11 * k, y(46), 22 * k, 26 * k}, v.shirt, 7 * k);
  p.rect({cx - 8 * k, y(43), 7 * k, 12 * k}, lighter(v.shirt, 0.3f), 3 * k);
  const Vec2 head{cx, y(55)};
  const float r = 10 * k;
  p.ellipse(head, r, r, v.skin);
  p.ellipse({head.x, head.y - r * 0.45f}, r * 1.02f, r * 0.6f, v.hair);
  // Eyes come after the hair, whose lower edge reaches them. Their size is fixed, so they don't
  // shrink on a child.
  p.ellipse({head.x - r * 0.35f, head.y + r * 0.1f}, 1.4f, 1.6f, kInk);
  p.ellipse({head.x + r * 0.35f, head.y + r * 0.1f}, 1.4f, 1.6f, kInk);
  if (v.hat == Hat::Cap) {
    // Caps have no colour of their own and use shades of the shirt.
    p.ellipse({head.x, head.y - r * 0.55f}, r * 0.95f, r * 0.55f, darker(v.shirt, 0.1f));
    p.rect({head.x - r * 0.2f, head.y - r * 0.45f, r * 1.3f, r * 0.3f}, darker(v.shirt, 0.3f), 2);
  } else if (v.hat == Hat::SunHat) {
    p.ellipse({head.x, head.y - r * 0.4f}, r * 1.45f, r * 0.32f, rgb(0xF4D03F));
    p.ellipse({head.x, head.y - r * 0.7f}, r * 0.8f, r * 0.5f, rgb(0xF7DC6F));
  }
}

struct Stand {
  const char* food;
  Color awning;
};
constexpr std::array<Stand, 6> kStands{{{"🍦", kPink},
                                        {"🍿", kRed},
                                        {"🌭", kOrange},
                                        {"🥤", kBlue},
                                        {"🍔", kGreen},
                                        {"🍭", kPurple}}};

void foodStand(Picture& p, const Stand& s) {
  groundShadow(p, {76, 140}, 62, 8);
  const Box counter{20, 84, 110, 54};
  litRect(p, counter, 10, kCream, {.rim = 4, .shadow = 5, .shine = 0});
  p.rect({counter.x + 10, counter.y + 8, counter.w - 20, 18}, rgb(0x5D4037, 0.85f), 5);
  p.rect({counter.x + 4, counter.y + 24, counter.w - 8, 8}, kWoodLight, 4);
  // The posts run from 62 to 88, so the awning drawn later hides their tops and their feet overlap
  // the counter, which starts at 84.
  for (float x : {24.f, 120.f}) p.rect({x, 62, 6, 26}, rgb(0x7F8C8D), 3);
  // Striped awning with a scalloped edge.
  constexpr int kStripes = 6;
  // The width is a float, so the division keeps its fraction: 122 / 6 is about 20.33, and six
  // stripes fill the awning exactly.
  const float left = 14, width = 122, stripe = width / kStripes;
  p.rect({left + 3, 50 + 5, width, 20}, kShadow, 6);
  for (int i = 0; i < kStripes; ++i) {
    const Color c = i % 2 ? kWhite : s.awning;
    p.rect({left + stripe * i, 50, stripe, 20}, c);
    // Centred on the stripe's lower edge at 70, so just the bottom half shows as a scallop hanging
    // 7 pixels down.
    p.ellipse({left + stripe * (i + 0.5f), 70}, stripe / 2, 7, c);
  }
  // The sign reaches down to 57, over the awning's top at 50, so it has to be drawn after the
  // stripes.
  litEllipse(p, {75, 30}, 27, 27, kWhite, {.rim = 3, .shadow = 4, .shine = 0});
  p.glyph(s.food, {75, 29}, 40);
}

}  // namespace

void registerPeople(engine::SpriteBank& bank) {
  for (size_t i = 0; i < kVisitors.size(); ++i)
    paint(bank, "person/" + std::to_string(i), 44, 70,
          [&](Picture& p) { visitor(p, kVisitors[i]); });
  for (size_t i = 0; i < kStands.size(); ++i)
    paint(bank, "stand/" + std::to_string(i), 150, 150,
          [&](Picture& p) { foodStand(p, kStands[i]); });
}

}  // namespace art
