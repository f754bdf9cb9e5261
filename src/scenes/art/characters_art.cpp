/*
 * Paints a set of pictures for each entry of kKeepers and registers them in the sprite bank under
 * names such as char/boy/head. registerCharacters is the way in: its callbacks draw the body, arm
 * and head from one Keeper's colours and choices, while the mouths take no Keeper and look the
 * same for both. Drawing runs from back to front, so the order of the calls decides what covers
 * what, and later layers hide the joints of earlier ones. Coordinates are pixels inside the
 * picture being painted, with y running down.
 */
#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The two zoo keepers of the tutorial, each in five parts that the character player moves:
// body, the gesturing arm, head, and a closed and an open mouth. The parts meet where the
// figure's layout puts them: the head's chin over the neck, the arm's sleeve at the right
// shoulder, the mouths under the nose.
namespace art {

using namespace palette;

namespace {

enum class Hair { Short, Pigtails };
enum class Hat { Cap, Safari };

struct Keeper {
  // Becomes part of the picture names, so changing it renames all of this keeper's sprites.
  const char* name;
  Color skin, hair, shirt, trousers, shoes;
  Hair hairStyle;
  Hat hat;
  Color hatColour;
  bool shorts;
};

const Keeper kKeepers[] = {
    {"boy", rgb(0xF6C9A0), rgb(0x6B3E1F), rgb(0x4E9A3C), rgb(0xC9A66B), rgb(0x5A3A22), Hair::Short,
     Hat::Cap, rgb(0x3C7A2E), false},
    {"girl", rgb(0xE9B389), rgb(0xD9622B), rgb(0xD8B56A), rgb(0x3F7F46), rgb(0x7A3B22),
     Hair::Pigtails, Hat::Safari, rgb(0xEBD9A8), true},
};

constexpr Color kEyeWhite = rgb(0xFFFFFF);
constexpr Color kPupil = rgb(0x2B1D14);

// A sleeve over a forearm and a hand; the same for the arm on the body and the moving one.
void arm(Picture& p, const Keeper& k, float left, float top) {
  // The forearm starts at top + 100 but the sleeve reaches top + 118, so 18 pixels of overlap hide
  // the joint. The sleeve must therefore be drawn after the skin.
  p.rect({left + 8, top + 100, 46, 108}, darker(k.skin, 0.12f), 22);
  p.rect({left + 10, top + 100, 40, 104}, k.skin, 20);
  litEllipse(p, {left + 30, top + 222}, 28, 28, k.skin, {.rim = 3, .shadow = 0, .shine = 0.2f});
  litRect(p, {left, top, 62, 118}, 26, k.shirt, {.rim = 5, .shadow = 0, .shine = 0.25f});
  p.rect({left + 2, top + 96, 58, 16}, darker(k.shirt, 0.2f), 8);
}

void legs(Picture& p, const Keeper& k) {
  // Each x is the left edge of a trouser leg 76 wide: 96 to 172 and 188 to 264.
  for (float x : {96.f, 188.f}) {
    if (k.shorts) {
      p.rect({x + 12, 330, 52, 100}, k.skin, 20);
      p.rect({x + 10, 392, 56, 30}, kWhite, 10);
    }
    // Long trousers end at 282 + 150 = 432, the middle of the shoes drawn over them. Shorts end at
    // 352, which covers the top of the bare leg that starts at 330.
    const float length = k.shorts ? 70 : 150;
    litRect(p, {x, 282, 76, length}, 22, k.trousers, {.rim = 4, .shadow = 0, .shine = 0.15f});
  }
  for (float x : {132.f, 228.f})
    litEllipse(p, {x, 432}, 50, 22, k.shoes, {.rim = 4, .shadow = 4, .shine = 0.3f});
}

void torso(Picture& p, const Keeper& k) {
  // The neck goes first: the shirt, starting at y 52, covers its lower end, and the skin triangle
  // below then opens the shirt again at the collar.
  p.rect({150, 14, 60, 60}, darker(k.skin, 0.12f), 20);
  litRect(p, {56, 52, 248, 236}, 48, k.shirt, {.rim = 6, .shadow = 0, .shine = 0.2f});
  // The collar: two flaps either side of an open neck.
  p.polygon({{180, 96}, {150, 52}, {210, 52}}, k.skin);
  p.polygon({{180, 100}, {128, 52}, {150, 52}, {182, 90}}, lighter(k.shirt, 0.25f));
  p.polygon({{180, 100}, {178, 90}, {210, 52}, {232, 52}}, lighter(k.shirt, 0.25f));
  p.line({180, 104}, {180, 262}, 3, darker(k.shirt, 0.25f));
  for (float y : {140.f, 190.f, 240.f}) p.ellipse({192, y}, 5, 5, darker(k.shirt, 0.3f));
  // A pocket with the zoo's paw badge.
  p.rect({92, 130, 62, 56}, darker(k.shirt, 0.12f), 10);
  p.rect({92, 130, 62, 14}, darker(k.shirt, 0.22f), 6);
  glyphBadge(p, {254, 150}, 26, kGold, "🐾");
  // The belt ends at 288, level with the shirt's hem, and hides the trouser tops at 282. This
  // relies on body drawing the legs before the torso.
  p.rect({62, 262, 236, 26}, rgb(0x5B3A1E), 10);
  p.rect({164, 258, 34, 34}, kGold, 8);
  p.rect({172, 266, 18, 18}, rgb(0x5B3A1E), 4);
}

void body(Picture& p, const Keeper& k) {
  groundShadow(p, {182, 446}, 150, 14);
  legs(p, k);
  torso(p, k);
  arm(p, k, 6, 62);
}

// The same arm alone in its own 110 by 300 picture. The hand's centre is at 42 + 222 = 264 and its
// radius is 28, so it ends at 292, inside the picture.
void movingArm(Picture& p, const Keeper& k) {
  arm(p, k, 6, 42);
}

// Both eyes get the same offsets rather than mirrored ones, so they look in the same direction,
// slightly right and down.
void eye(Picture& p, Vec2 at) {
  p.ellipse(at, 17, 21, kEyeWhite);
  p.ellipse({at.x + 2, at.y + 3}, 11, 14, kPupil);
  p.ellipse({at.x + 6, at.y - 3}, 4, 5, kWhite);
}

// Must run before face, which then covers the inner part of the pigtails.
void hairBehind(Picture& p, const Keeper& k) {
  if (k.hairStyle != Hair::Pigtails) return;
  for (float x : {46.f, 254.f}) {
    p.ellipse({x, 214}, 36, 58, darker(k.hair, 0.15f));
    p.ellipse({x - 4, 206}, 28, 48, k.hair);
    p.ellipse({x, 160}, 14, 14, kPink);
  }
}

void face(Picture& p, const Keeper& k) {
  for (float x : {52.f, 248.f}) {
    p.ellipse({x, 170}, 22, 26, darker(k.skin, 0.1f));
    p.ellipse({x, 170}, 14, 18, darker(k.skin, 0.2f));
  }
  // The darker ellipse is larger and sits 4 pixels lower than the skin, so the edge is uneven: 2
  // pixels show at the top (66 against 68) and 10 at the chin (278 against 268).
  p.ellipse({150, 172}, 104, 106, darker(k.skin, 0.15f));
  p.ellipse({150, 168}, 98, 100, k.skin);
  p.ellipse({150, 130}, 70, 40, lighter(k.skin, 0.18f));
  for (float x : {92.f, 208.f}) p.ellipse({x, 200}, 22, 13, rgb(0xFF8A8A, 0.45f));
  eye(p, {112, 160});
  eye(p, {188, 160});
  p.ellipse({152, 190}, 11, 8, darker(k.skin, 0.18f));
  p.ellipse({148, 187}, 4, 3, lighter(k.skin, 0.4f));
}

void hairFront(Picture& p, const Keeper& k) {
  const Color hair = k.hair;
  if (k.hairStyle == Hair::Short) {
    p.polygon(arc({150, 130}, 100, 200, -20, 18), darker(hair, 0.15f));
    for (float x : {90.f, 130.f, 170.f, 208.f}) p.ellipse({x, 104}, 30, 22, hair);
  } else {
    p.polygon(arc({150, 134}, 104, 200, -20, 18), darker(hair, 0.15f));
    p.ellipse({112, 104}, 56, 30, hair);
    p.ellipse({196, 100}, 50, 26, hair);
  }
  // The brows differ: the left one rises from 126 to 118, the right one stays level at 126.
  for (float x : {112.f, 188.f})
    p.line({x - 18, 126}, {x + 16, 122 + (x < 150 ? -4.f : 4.f)}, 7, darker(hair, 0.25f));
}

void hat(Picture& p, const Keeper& k) {
  const Color c = k.hatColour;
  if (k.hat == Hat::Cap) {
    p.polygon(arc({150, 96}, 96, 180, 0, 20), darker(c, 0.2f));
    p.polygon(arc({150, 98}, 88, 176, 4, 20), c);
    p.ellipse({120, 62}, 34, 14, lighter(c, 0.3f));
    // The peak is centred at 206, not 150, so the cap points to the right.
    p.ellipse({206, 98}, 76, 16, darker(c, 0.25f));
    p.ellipse({204, 95}, 70, 12, c);
    glyphBadge(p, {150, 60}, 20, kWhite, "🦁");
    return;
  }
  // Any hat other than Cap gets here. The brim comes before the crown, and the band last, to cover
  // the seam between them.
  p.ellipse({154, 92}, 144, 30, kShadow);
  p.ellipse({150, 86}, 142, 28, darker(c, 0.2f));
  p.ellipse({150, 82}, 136, 24, c);
  p.polygon(arc({150, 84}, 80, 180, 0, 20), darker(c, 0.15f));
  p.polygon(arc({150, 82}, 74, 176, 4, 20), c);
  p.rect({74, 64, 152, 18}, rgb(0x8B5A2B), 6);
  p.ellipse({122, 34}, 26, 12, lighter(c, 0.35f));
}

void head(Picture& p, const Keeper& k) {
  hairBehind(p, k);
  face(p, k);
  hairFront(p, k);
  hat(p, k);
}

void mouthClosed(Picture& p) {
  // The ends of the arc are higher than its middle, which makes a smile.
  stroke(p, arc({45, 4}, 30, 215, 325, 10), 8, rgb(0x8E3B2E));
}

void mouthOpen(Picture& p) {
  p.polygon(arc({45, 14}, 36, 180, 360, 16), rgb(0x7A2A22));
  p.ellipse({45, 40}, 18, 8, rgb(0xF06C6C));
  p.rect({22, 12, 46, 8}, kWhite, 3);
}

}  // namespace

void registerCharacters(engine::SpriteBank& bank) {
  for (const Keeper& k : kKeepers) {
    const std::string prefix = std::string("char/") + k.name + "/";
    // Picture sizes must hold the fixed coordinates in the drawing functions; those don't scale
    // with the size given here.
    paint(bank, prefix + "body", 360, 460, [&](Picture& p) { body(p, k); });
    paint(bank, prefix + "arm", 110, 300, [&](Picture& p) { movingArm(p, k); });
    paint(bank, prefix + "head", 300, 300, [&](Picture& p) { head(p, k); });
    paint(bank, prefix + "mouth_closed", 90, 40, mouthClosed);
    paint(bank, prefix + "mouth_open", 90, 60, mouthOpen);
  }
}

}  // namespace art
