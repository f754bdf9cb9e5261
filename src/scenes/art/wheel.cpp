#include <array>
#include <string>

#include "core/number_text.h"
#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The lucky wheel: the disc of 20 segments, its pointer, its lights and the wheel button.
//
// Segment k is centred at 90 + 18 k degrees counter-clockwise from the right, so segment 0
// is at the top under the pointer and the segments follow counter-clockwise. Turning the disc
// clockwise by d degrees brings segment (d + 9) / 18 under the pointer, which is how the
// wheel reads its result.
namespace art {

using namespace palette;

namespace {

constexpr int kSegments = 20;
constexpr float kSegmentDegrees = 360.f / kSegments;
constexpr std::array<Color, 4> kSegmentColours = {kRed, kBlue, kGreen, kPurple};
constexpr Color kRim = rgb(0xB83227);

float segmentCentre(int k) {
  return 90 + kSegmentDegrees * float(k);
}

// The multiplier that segment k awards: 1.1 to 2.0, then the same ten again, written with the
// language's decimal separator.
std::string segmentLabel(int k, char separator) {
  std::string label;
  core::appendFactor(label, float(11 + k % 10) / 10, separator);
  return label;
}

Color segmentColour(int k) {
  return k % 10 == 9 ? kGold : kSegmentColours[k % 4];
}

void slices(Picture& p, Vec2 c, float r, int count, Color (*colour)(int)) {
  const float step = 360.f / count;
  for (int k = 0; k < count; ++k) {
    const float from = 90 + step * (float(k) - 0.5f);
    auto points = arc(c, r, from, from + step, 6);
    points.insert(points.begin(), c);
    p.polygon(points, colour(k));
    // A lighter inner band gives each slice some depth.
    auto band = arc(c, r * 0.96f, from + 0.5f, from + step - 0.5f, 6);
    const auto inner = arc(c, r * 0.8f, from + step - 0.5f, from + 0.5f, 6);
    band.insert(band.end(), inner.begin(), inner.end());
    p.polygon(band, lighter(colour(k), 0.18f));
  }
  for (int k = 0; k < count; ++k)
    p.line(c, onCircle(c, r, 90 + step * (float(k) - 0.5f)), 4, kWhite.withAlpha(0.85f));
}

void rim(Picture& p, Vec2 c, float outer, float inner) {
  p.ellipse({c.x + outer * 0.012f, c.y + outer * 0.02f}, outer, outer, kShadow);
  p.ellipse(c, outer, outer, darker(kRim, 0.25f));
  p.ellipse(c, outer * 0.985f, outer * 0.975f, kRim);
  p.ellipse(c, inner + outer * 0.02f, inner + outer * 0.02f, darker(kGold, 0.25f));
}

void hub(Picture& p, Vec2 c, float r) {
  litEllipse(p, c, r, r, kGold, {.rim = r * 0.12f, .shadow = r * 0.1f, .shine = 0.4f});
  star(p, c, r * 0.55f, r * 0.24f, 5, kWhite);
}

void disc(Picture& p, char separator) {
  const Vec2 c{430, 428};
  const float outer = 420, face = 356;
  rim(p, c, outer, face);
  slices(p, c, face, kSegments, segmentColour);
  // Small enough that upright captions keep apart where the segments point up or down.
  for (int k = 0; k < kSegments; ++k) {
    const Vec2 at = onCircle(c, face * 0.72f, segmentCentre(k));
    outlinedText(p, segmentLabel(k, separator), at, 34, kWhite, darker(segmentColour(k), 0.45f));
  }
  hub(p, c, 70);
}

Color buttonSlice(int k) {
  return kSegmentColours[k % 4];
}

void button(Picture& p) {
  const Vec2 c{98, 106};
  rim(p, c, 88, 72);
  slices(p, c, 72, 8, buttonSlice);
  hub(p, c, 22);
  // A small pointer on top, as on the big wheel.
  p.polygon({{86, 6}, {110, 6}, {98, 34}}, darker(kRed, 0.3f));
  p.polygon({{89, 8}, {107, 8}, {98, 29}}, kRed);
}

void pointer(Picture& p) {
  const Vec2 head{58, 52};
  p.polygon({{head.x - 38, head.y + 22}, {head.x + 42, head.y + 22}, {head.x + 4, 146}}, kShadow);
  p.polygon({{head.x - 40, head.y + 14}, {head.x + 40, head.y + 14}, {head.x, 140}},
            darker(kRed, 0.3f));
  p.polygon({{head.x - 32, head.y + 14}, {head.x + 32, head.y + 14}, {head.x, 128}}, kRed);
  litEllipse(p, head, 46, 46, kRed, {.rim = 6, .shadow = 6, .shine = 0.35f});
  p.ellipse(head, 16, 16, darker(kGold, 0.2f));
  p.ellipse({head.x - 2, head.y - 2}, 12, 12, kGold);
}

void light(Picture& p, bool on) {
  const Vec2 c{17, 17};
  if (on) p.ellipse(c, 17, 17, rgb(0xFFF6B0, 0.55f));
  p.ellipse(c, 12, 12, on ? rgb(0xFFE45C) : rgb(0xB08A3A));
  p.ellipse({c.x - 3, c.y - 4}, 5, 4, on ? kWhite : rgb(0xD9B866));
}

}  // namespace

void registerWheel(engine::SpriteBank& bank) {
  paint(bank, "wheel/disc", 860, 860, [](Picture& p) { disc(p, '.'); });
  paint(bank, "wheel/disc_comma", 860, 860, [](Picture& p) { disc(p, ','); });
  paint(bank, "wheel/pointer", 120, 150, pointer);
  paint(bank, "wheel/button", 200, 200, button);
  for (int state = 0; state < 2; ++state)
    paint(bank, "wheel/light/" + std::to_string(state), 34, 34,
          [state](Picture& p) { light(p, state == 1); });
}

}  // namespace art
