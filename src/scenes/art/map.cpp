#include <array>
#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The zoo map: a park with a river and a winding trail past six zoo spots, one picture per
// zoo, and the buttons on the spots (locked, open, completed).
namespace art {

using namespace palette;

namespace {

constexpr int kMapWidth = 1080, kMapHeight = 1920;
// The height of the strips of meadow above and below the park's frame: at the map's scale they
// reach the edges of phones up to 20:9.
constexpr int kBleed = 150;
// The zoo spots in map pixels (y down), from the first zoo at the bottom to the sixth at the
// top; the map scene places its zoo pictures on the same points.
constexpr std::array<Vec2, 6> kSpots{
    {{300, 1540}, {780, 1280}, {300, 1020}, {780, 760}, {300, 500}, {780, 240}}};

void riverAlong(Picture& p, const std::vector<Vec2>& course) {
  stroke(p, course, 118, rgb(0xC9B48A));
  stroke(p, course, 96, kWater);
  stroke(p, course, 40, lighter(kWater, 0.25f));
}

void river(Picture& p) {
  riverAlong(p, {{-40, 1180},
                 {160, 1160},
                 {420, 1150},
                 {560, 1130},
                 {640, 1030},
                 {620, 900},
                 {700, 640},
                 {900, 560},
                 {1120, 540}});
}

// A piece of meadow that repeats seamlessly: nothing drawn crosses its edges.
void meadow(Picture& p) {
  const Box inner = p.bounds().inset(70);
  p.rect(p.bounds(), kGrass);
  Scatter scatter(37);
  for (int i = 0; i < 6; ++i)
    p.ellipse(scatter.inside(inner), scatter.between(40, 70), scatter.between(20, 34),
              (i % 2 ? kGrassLight : kGrassDark).withAlpha(0.3f));
  tufts(p, p.bounds().inset(16), 30, kGrassDark, 41);
  flowerBed(p, p.bounds().inset(24), 8, 43);
}

// A wooden bridge across the river, laid along the trail: a deck of planks between two rails.
void bridge(Picture& p, Vec2 centre, Vec2 along) {
  const Vec2 across{-along.y, along.x};
  auto at = [&](float a, float b) {
    return Vec2{centre.x + along.x * a + across.x * b, centre.y + along.y * a + across.y * b};
  };
  auto deck = [&](float length, float half, float shift) {
    return std::vector<Vec2>{at(-length, -half + shift), at(length, -half + shift),
                             at(length, half + shift), at(-length, half + shift)};
  };
  p.polygon(deck(76, 40, 8), kShadow);
  p.polygon(deck(76, 40, 0), darker(kWood, 0.2f));
  for (float a = -64; a <= 64; a += 16) p.line(at(a, -34), at(a, 34), 10, kWoodLight);
  for (float b : {-40.f, 40.f}) p.line(at(-80, b), at(80, b), 9, darker(kWood, 0.35f));
}

void trail(Picture& p) {
  // From beyond the picture's foot, so the trail runs out at the bottom edge.
  std::vector<Vec2> course{{540, kMapHeight + kBleed + 40.f}, {540, 1760}};
  for (size_t i = 0; i < kSpots.size(); ++i) {
    course.push_back(kSpots[i]);
    if (i + 1 < kSpots.size()) course.push_back({540, (kSpots[i].y + kSpots[i + 1].y) / 2});
  }
  stroke(p, course, 96, darker(kSand, 0.18f));
  // The trail from the second zoo to the third crosses the river here.
  stroke(p, course, 80, kSand);
  bridge(p, {515, 1137}, {-0.879f, -0.476f});
  Scatter scatter(19);
  for (size_t i = 0; i + 1 < course.size(); ++i)
    for (int s = 1; s < 4; ++s) {
      const float t = float(s) / 4;
      const Vec2 at{course[i].x + (course[i + 1].x - course[i].x) * t,
                    course[i].y + (course[i + 1].y - course[i].y) * t};
      p.ellipse({at.x + scatter.between(-20, 20), at.y + scatter.between(-10, 10)}, 6, 4,
                darker(kSand, 0.12f));
    }
}

bool nearSpot(Vec2 at, float margin) {
  for (const Vec2& s : kSpots)
    if (std::abs(at.x - s.x) < margin && std::abs(at.y - s.y) < margin) return true;
  return false;
}

void woods(Picture& p) {
  constexpr std::array<const char*, 4> kTrees{"🌳", "🌲", "🌳", "🌴"};
  Scatter scatter(29);
  for (int i = 0; i < 60; ++i) {
    const Vec2 at = scatter.inside({20, 60, kMapWidth - 40.f, kMapHeight - 80.f});
    const float size = scatter.between(70, 120);
    if (nearSpot(at, 210) || std::abs(at.x - 540) < 70) continue;
    standingGlyph(p, kTrees[i % kTrees.size()], at, size, i % 3 == 0);
  }
}

// The park's features on its canvas-sized frame.
void park(Picture& p) {
  river(p);
  trail(p);
  woods(p);
  standingGlyph(p, "⛰️", {120, 150}, 170);
  standingGlyph(p, "🏔️", {960, 1850}, 150);
  standingGlyph(p, "🎈", {980, 1420}, 70);
  standingGlyph(p, "🦋", {140, 1240}, 44);
}

// Grass with soft spots, tufts and flowers, none of them crossing the picture's edges, so
// pictures of it meet without a seam; as dense as on the park's frame.
void ground(Picture& p) {
  const float share = p.height() / kMapHeight;
  p.rect(p.bounds(), kGrass);
  Scatter scatter(13);
  for (int i = 0; i < int(50 * share); ++i) {
    const float rx = scatter.between(60, 140),
                ry = scatter.between(30, std::min(70.f, p.height() / 2));
    p.ellipse(scatter.inside({rx, ry, p.width() - 2 * rx, p.height() - 2 * ry}), rx, ry,
              (i % 2 ? kGrassLight : kGrassDark).withAlpha(0.3f));
  }
  tufts(p, p.bounds().inset(10), int(260 * share), kGrassDark, 3);
  flowerBed(p, p.bounds().inset(20), int(70 * share), 5);
}

void background(Picture& p) {
  ground(p);
  park(p);
}

// A strip of meadow above or below the park's frame for tall screens: a few trees, and the
// park's features that cross that edge (the mountain, the trail) carried on into it.
void edge(Picture& p, bool above) {
  ground(p);
  constexpr std::array<const char*, 3> kTrees{"🌲", "🌳", "🌳"};
  Scatter scatter(above ? 31 : 47);
  // Feet low enough that no tree reaches over the edge that meets the park.
  const Box feet = above ? Box{30, 110, kMapWidth - 60.f, 35} : Box{30, 120, kMapWidth - 60.f, 25};
  for (int i = 0; i < 7; ++i) {
    const Vec2 at = scatter.inside(feet);
    if (std::abs(at.x - 540) < 90) continue;
    standingGlyph(p, kTrees[i % kTrees.size()], at, scatter.between(70, 110), i % 3 == 0);
  }
  Picture features(kMapWidth, kMapHeight);
  park(features);
  p.include(std::move(features), {0, above ? p.height() : -float(kMapHeight)});
}

struct ZooLook {
  Color ground;
  const char* star;                 // the animal that zoo is known for
  std::array<const char*, 2> cast;  // two more of its animals
  const char* plant;
};

constexpr std::array<ZooLook, 6> kZoos{{
    {rgb(0x8FD16A), "🐧", {"🦒", "🦩"}, "🌳"},
    {rgb(0xEBC66A), "🦁", {"🦓", "🦒"}, "🌴"},
    {rgb(0xE2C477), "🐘", {"🦁", "🦌"}, "🌳"},
    {rgb(0xE8F4FF), "🐻‍❄️", {"🐧", "🦭"}, "🌲"},
    {rgb(0x5DBB4D), "🦍", {"🐊", "🦩"}, "🌴"},
    {rgb(0x6CC24A), "🐅", {"🦍", "🐘"}, "🌴"},
}};

void zooPicture(Picture& p, const ZooLook& z, int number) {
  const Vec2 c{150, 156};
  litEllipse(p, c, 140, 126, z.ground, {.rim = 8, .shadow = 10, .shine = 0});
  pond(p, {196, 196}, 56, 30, kWater, lighter(z.ground, 0.3f));
  standingGlyph(p, z.plant, {66, 120}, 80);
  standingGlyph(p, z.plant, {238, 106}, 64, true);
  standingGlyph(p, z.cast[0], {96, 220}, 74);
  standingGlyph(p, z.cast[1], {214, 196}, 64, true);
  standingGlyph(p, z.star, {150, 184}, 118);
  // A flag with the zoo's number.
  p.rect({34, 18, 6, 80}, rgb(0x6D7A86), 3);
  litRect(p, {40, 18, 58, 44}, 8, kRed, {.rim = 3, .shadow = 3, .shine = 0.3f});
  outlinedText(p, std::to_string(number), {69, 40}, 32, kWhite, darker(kRed, 0.4f));
}

void buttonBadge(engine::SpriteBank& bank, const std::string& name, Color face, const char* emoji) {
  paint(bank, name, 100, 100, [&](Picture& p) { glyphBadge(p, {50, 50}, 46, face, emoji); });
}

}  // namespace

void registerMap(engine::SpriteBank& bank) {
  paint(bank, "map/background", kMapWidth, kMapHeight, background);
  paint(bank, "map/edge_above", kMapWidth, kBleed, [](Picture& p) { edge(p, true); });
  paint(bank, "map/edge_below", kMapWidth, kBleed, [](Picture& p) { edge(p, false); });
  paint(bank, "map/meadow", 540, 480, meadow);
  // The river running on straight beyond the park's sides for wide screens, the way it leaves
  // the park's frame: pictures of 1260 x 260 beside the frame, their boxes at (-1260, 1100) and
  // (1080, 380) of it. The river starts at the edge that meets the frame, so it joins the park's
  // river there without a rounded end.
  paint(bank, "map/river_left", 1260, 260, [](Picture& p) {
    riverAlong(p, {{1260, 76}, {120, 190}});
  });
  paint(bank, "map/river_right", 1260, 260, [](Picture& p) {
    riverAlong(p, {{0, 163.6f}, {1140, 60}});
  });
  for (size_t i = 0; i < kZoos.size(); ++i)
    paint(bank, "map/zoo/" + std::to_string(i), 300, 300,
          [&](Picture& p) { zooPicture(p, kZoos[i], int(i) + 1); });
  buttonBadge(bank, "map/lock", kGrey, "🔒");
  buttonBadge(bank, "map/button/open", kGreen, "▶️");
  buttonBadge(bank, "map/button/done", kGold, "⭐");
}

}  // namespace art
