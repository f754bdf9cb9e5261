/*
 * Builds larger scenery by stacking the basic shapes from back to front: shadow, dark edge, face,
 * then details. Sizes mostly derive from one given measure such as a radius or a post height, so a
 * piece keeps its proportions when scaled. Random placement comes from a Scatter made afresh in
 * each call, so the same arguments give the same picture. A fence is split in two calls, so that
 * what stands inside can be painted between them.
 */
#include "scenes/art/scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

using namespace palette;

void coin(Picture& p, Vec2 centre, float radius) {
  p.ellipse({centre.x + radius * 0.08f, centre.y + radius * 0.12f}, radius, radius, kShadow);
  p.ellipse(centre, radius, radius, rgb(0xC98A12));
  p.ellipse({centre.x, centre.y - radius * 0.04f}, radius * 0.9f, radius * 0.88f, kGold);
  p.ellipse(centre, radius * 0.66f, radius * 0.66f, rgb(0xE9A91C));
  p.ellipse({centre.x, centre.y + radius * 0.04f}, radius * 0.58f, radius * 0.58f, rgb(0xFFD54F));
  p.text("$", {centre.x, centre.y + radius * 0.04f}, radius * 0.95f, rgb(0xC98A12));
  p.ellipse({centre.x - radius * 0.38f, centre.y - radius * 0.45f}, radius * 0.22f, radius * 0.12f,
            kWhite.withAlpha(0.75f));
}

namespace {

void post(Picture& p, Vec2 foot, Color wood, float height) {
  const float w = height * 0.36f;
  p.rect({foot.x - w / 2 + 2, foot.y - height + 3, w, height}, kShadow, w / 2);
  p.rect({foot.x - w / 2, foot.y - height, w, height}, darker(wood, 0.25f), w / 2);
  p.rect({foot.x - w / 2 + 2, foot.y - height + 2, w / 2 - 1, height - 6}, lighter(wood, 0.2f),
         w / 4);
}

// Posts and two rails from a to b; a and b are feet positions.
void fenceRun(Picture& p, Vec2 a, Vec2 b, Color wood, float height) {
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  // Posts stand about 1.9 heights apart: a run of 300 with height 26 gives 300 / 49.4, rounded to
  // 6 gaps and 7 posts. The minimum of 1 keeps a very short run from dividing by zero below.
  const int gaps = std::max(1, int(std::round(length / (height * 1.9f))));
  // Rails come before the posts, so the posts cover them where they cross.
  for (float rail : {0.35f, 0.72f}) {
    const float lift = height * rail;
    p.line({a.x, a.y - lift}, {b.x, b.y - lift}, height * 0.2f, darker(wood, 0.1f));
    p.line({a.x, a.y - lift - 1}, {b.x, b.y - lift - 1}, height * 0.08f, lighter(wood, 0.25f));
  }
  for (int i = 0; i <= gaps; ++i) {
    const float t = float(i) / gaps;
    post(p, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, wood, height);
  }
}

}  // namespace

void fenceBack(Picture& p, Box area, Color wood, float postHeight) {
  // The far side goes first, so the flanks, which run down towards the viewer, overlap it at the
  // corners.
  fenceRun(p, {area.x, area.y}, {area.right(), area.y}, wood, postHeight);
  fenceRun(p, {area.x, area.y}, {area.x, area.bottom()}, wood, postHeight);
  fenceRun(p, {area.right(), area.y}, {area.right(), area.bottom()}, wood, postHeight);
}

void fenceFront(Picture& p, Box area, Color wood, float postHeight) {
  fenceRun(p, {area.x, area.bottom()}, {area.right(), area.bottom()}, wood, postHeight);
}

void flower(Picture& p, Vec2 centre, float size, Color petals) {
  const float r = size * 0.28f;
  // Petals sit r from the centre with radius r, so they meet in the middle and reach 2r out, about
  // 10 pixels at size 18. The first points straight up.
  for (int i = 0; i < 5; ++i) p.ellipse(onCircle(centre, r, 90 + 72.f * i), r, r, petals);
  p.ellipse(centre, r * 0.9f, r * 0.9f, rgb(0xFFE066));
}

void flowerBed(Picture& p, Box area, int count, uint32_t seed) {
  constexpr std::array<Color, 5> kColours = {kRed, kPink, kGold, kWhite, kPurple};
  Scatter scatter(seed);
  // The area limits only the flower centres, so petals can reach past its edge. Colours cycle by
  // index rather than at random.
  for (int i = 0; i < count; ++i)
    flower(p, scatter.inside(area), scatter.between(12, 18), kColours[i % kColours.size()]);
}

Box signBoard(Picture& p, Vec2 boardCentre, float width, float height) {
  const float postW = width * 0.09f;
  // The foot lies 1.05 heights below the board's centre, so a board 100 high shows 55 of post
  // beneath it.
  const Vec2 foot{boardCentre.x, boardCentre.y + height * 1.05f};
  groundShadow(p, foot, width * 0.3f, width * 0.06f);
  // The post starts at the board's centre and the board is painted afterwards, hiding its upper
  // half.
  p.rect({foot.x - postW / 2, boardCentre.y, postW, foot.y - boardCentre.y}, darker(kWood, 0.2f),
         postW / 3);
  const Box board{boardCentre.x - width / 2, boardCentre.y - height / 2, width, height};
  litRect(p, board, height * 0.18f, kWoodLight, {.rim = 5, .shadow = 6, .shine = 0.2f});
  return board;
}

void plaza(Picture& p, Box box, float radius) {
  litRect(p, box, radius, kPaving, {.rim = 7, .shadow = 6, .shine = 0});
  // The seed is fixed, so plazas of equal size and radius get the same stone pattern.
  Scatter scatter(7);
  const Box inner = box.inset(radius * 0.6f);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at = scatter.inside(inner);
    p.rect({at.x, at.y, scatter.between(14, 26), 9}, darker(kPaving, 0.08f), 4);
  }
}

void lawn(Picture& p, Box box, float radius, uint32_t seed) {
  p.rect(box.moved(4, 7), kShadow, radius);
  p.rect(box, kGrassDark, radius);
  // Ending 6 pixels short leaves a strip of the dark green as the lawn's lower edge.
  p.rect({box.x, box.y, box.w, box.h - 6}, kGrass, radius);
  Scatter scatter(seed);
  const Box inner = box.inset(radius * 0.7f);
  for (int i = 0; i < 5; ++i) {
    const Vec2 at = scatter.inside(inner);
    p.ellipse(at, scatter.between(28, 46), scatter.between(14, 22), kGrassLight.withAlpha(0.45f));
  }
  // A different seed is needed here: with the same one the first tuft would land exactly on the
  // centre of the first patch.
  tufts(p, inner, 10, kGrassDark, seed + 1);
}

}  // namespace art
