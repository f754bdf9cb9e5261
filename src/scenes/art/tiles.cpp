/*
 * Paints each tile from fixed coordinates, starting with the lawn and adding things on top. Parks
 * and grounds fill a square tile, while a house is a picture of its own, so it can be placed over
 * the ground separately. One house() function serves both buildings, with a BuildingStyle choosing
 * colours, roof form and sign. registerTiles() runs the painters and names the numbered pictures
 * by their index in the arrays, so reordering an array changes which picture a name shows.
 */
#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"
#include "scenes/board_layout.h"

// The board tiles that are not habitats: the empty lot, four parks and two main buildings.
namespace art {

using namespace palette;

namespace {

constexpr int kTile = 360;
// The margin leaves room for the lawn's shadow, shifted by 4 and 7: it ends at 356 and 355, inside
// the 360 tile.
const Box kLawn{8, 12, 344, 336};

void bench(Picture& p, Vec2 feet) {
  groundShadow(p, {feet.x, feet.y}, 46, 9);
  for (float dx : {-32.f, 28.f}) p.rect({feet.x + dx, feet.y - 22, 7, 22}, darker(kWood, 0.35f));
  // The back slat and the seat come after the legs; the seat overlaps the leg tops by 2 pixels, so
  // they join.
  p.rect({feet.x - 42, feet.y - 52, 84, 12}, kWood, 5);
  p.rect({feet.x - 42, feet.y - 32, 84, 12}, kWoodLight, 5);
}

void lamp(Picture& p, Vec2 feet) {
  groundShadow(p, feet, 14, 5);
  p.rect({feet.x - 3, feet.y - 74, 6, 74}, rgb(0x34495E), 3);
  p.ellipse({feet.x, feet.y - 80}, 12, 12, rgb(0xFFE27A));
  p.ellipse({feet.x - 3, feet.y - 84}, 5, 4, kWhite);
}

// A curved walkway drawn as a chain of paving stones.
void stepStones(Picture& p, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) {
    // The half step centres each stone in its share of the path, so none sits on an end point.
    // With 7 stones the first is at 1/14 and the fourth at the middle.
    const float t = (i + 0.5f) / count;
    // The last term makes the path sag, by nothing at the ends and by 4.5 pixels halfway.
    const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + 18 * t * (1 - t)};
    p.ellipse({at.x + 2, at.y + 3}, 19, 11, kShadow);
    p.ellipse(at, 19, 11, kPaving);
  }
}

void emptyLot(Picture& p) {
  lawn(p, kLawn, 44, 11);
  flowerBed(p, {60, 80, 240, 200}, 6, 3);
  bush(p, {300, 300}, 48, kGrassDark);
}

// Trees, a bench and flowers; drawn mirrored for one of the park kinds.
void treePark(Picture& p) {
  lawn(p, kLawn, 44, 21);
  stepStones(p, {40, 300}, {330, 190}, 7);
  standingGlyph(p, "🌳", {94, 150}, 150);
  standingGlyph(p, "🌳", {290, 110}, 96);
  bench(p, {220, 270});
  lamp(p, {310, 300});
  flowerBed(p, {40, 190, 110, 60}, 5, 5);
}

void fountainPark(Picture& p) {
  lawn(p, kLawn, 44, 31);
  // A radius of 110 is half the side of 220, which makes the plaza a circle.
  plaza(p, {70, 80, 220, 220}, 110);
  for (Vec2 at : {Vec2{60, 70}, Vec2{300, 70}, Vec2{60, 300}, Vec2{300, 300}})
    bush(p, {at.x, at.y + 20}, 54, kGrassDark);
  // The basin must precede the fountain, which stands in it.
  pond(p, {180, 200}, 84, 52, kWater, rgb(0xD8E3EC));
  standingGlyph(p, "⛲", {180, 228}, 130);
  flowerBed(p, {110, 300, 140, 24}, 5, 9);
}

void flowerGarden(Picture& p) {
  lawn(p, kLawn, 44, 41);
  const char* rows[] = {"🌷", "🌻", "🌷"};
  for (int r = 0; r < 3; ++r) {
    // Rows lie at 120, 210 and 300 and are painted from far to near, so tall flowers overlap the
    // row behind.
    const float y = 120 + r * 90.f;
    p.rect({42, y - 8, 276, 28}, rgb(0x8B5A2B), 14);
    // Feet at y + 14 fall inside the soil strip, which runs from y - 8 to y + 20.
    for (int i = 0; i < 5; ++i) standingGlyph(p, rows[r], {74 + i * 53.f, y + 14}, 52);
  }
  standingGlyph(p, "🦋", {270, 66}, 40);
  standingGlyph(p, "🦋", {90, 60}, 30);
}

void duckPond(Picture& p) {
  lawn(p, kLawn, 44, 51);
  pond(p, {196, 210}, 130, 88, kWater, rgb(0xC9B48A));
  p.ellipse({140, 240}, 20, 9, rgb(0x4CAF50));
  p.ellipse({250, 170}, 16, 7, rgb(0x4CAF50));
  // Ducks follow the pond and the green pads, and the nearer duck comes second so that it can
  // cover the first.
  standingGlyph(p, "🦆", {170, 210}, 56);
  standingGlyph(p, "🦆", {240, 250}, 44, true);
  standingGlyph(p, "🌲", {54, 120}, 100);
  standingGlyph(p, "🌳", {310, 96}, 90);
  standingGlyph(p, "🌾", {70, 300}, 50);
}

// sign is a plain pointer, here to a string literal, so its text must outlive the painting.
struct BuildingStyle {
  Color wall, roof, trim;
  bool dome;
  const char* sign;
};

// Must run after the walls, because both roof forms hang over their top edge. Shadow, dark edge
// and face are the same outline moved or shrunk.
void roof(Picture& p, Box walls, const BuildingStyle& s) {
  if (s.dome) {
    const Vec2 c{walls.cx(), walls.y + 6};
    // Half a circle from right to left; filling it closes the flat base. Walls 220 wide give a
    // radius of 92.4.
    auto top = arc({c.x + 6, c.y + 6}, walls.w * 0.42f, 0, 180, 20);
    p.polygon(top, kShadow);
    top = arc(c, walls.w * 0.42f, 0, 180, 20);
    p.polygon(top, darker(s.roof, 0.25f));
    p.polygon(arc(c, walls.w * 0.42f - 8, 0, 180, 20), s.roof);
    p.polygon(arc({c.x - 20, c.y - 30}, walls.w * 0.14f, 20, 160, 8), lighter(s.roof, 0.4f));
    // The pole is 42 long but starts only 40 above the dome's top, so its foot sinks 2 pixels in
    // and leaves no gap.
    p.rect({c.x - 3, c.y - walls.w * 0.42f - 40, 6, 42}, rgb(0x5D4037));
    p.polygon({{c.x + 3, c.y - walls.w * 0.42f - 40},
               {c.x + 36, c.y - walls.w * 0.42f - 30},
               {c.x + 3, c.y - walls.w * 0.42f - 20}},
              kRed);
    return;
  }
  const float overhang = 20;
  const Vec2 peak{walls.cx(), walls.y - 96};
  // The eaves reach 20 past the walls and 10 below their top. Walls from 30 to 250 get a roof from
  // 10 to 270.
  const Vec2 l{walls.x - overhang, walls.y + 10}, r{walls.right() + overhang, walls.y + 10};
  p.polygon({{peak.x + 6, peak.y + 8}, {r.x + 6, r.y + 8}, {l.x + 6, l.y + 8}}, kShadow);
  p.polygon({peak, r, l}, darker(s.roof, 0.25f));
  p.polygon({{peak.x, peak.y + 10}, {r.x - 14, r.y - 6}, {l.x + 14, l.y - 6}}, s.roof);
  p.polygon({{peak.x, peak.y + 14}, {peak.x - 60, peak.y + 56}, {peak.x - 38, peak.y + 60}},
            lighter(s.roof, 0.3f));
  p.rect({peak.x - 3, peak.y - 40, 6, 42}, rgb(0x5D4037));
  p.polygon({{peak.x + 3, peak.y - 40}, {peak.x + 36, peak.y - 30}, {peak.x + 3, peak.y - 20}},
            kGold);
}

void windowPane(Picture& p, Box box, Color trim) {
  // Moved down 3, the darker copy shows only as a sill below the frame.
  p.rect(box.moved(0, 3), darker(trim, 0.3f), 8);
  p.rect(box, trim, 8);
  const Box glass = box.inset(5);
  p.rect(glass, rgb(0x7FD3F7), 5);
  p.rect({glass.x + 4, glass.y + 4, glass.w * 0.35f, glass.h - 8}, kWhite.withAlpha(0.55f), 3);
}

// The main building's ground: a lawn with the plaza in front of the house, bushes and flowers.
void buildingGround(Picture& p) {
  lawn(p, kLawn, 44, 61);
  // The plaza ends at 340, within the lawn's lower edge at 348.
  plaza(p, {30, 236, 300, 104}, 40);
  bush(p, {52, 276}, 46, kGrassDark);
  bush(p, {310, 276}, 46, kGrassDark);
  flowerBed(p, {96, 290, 170, 20}, 6, 13);
}

// The house alone, on a clear picture of the house's size on the board.
void house(Picture& p, const BuildingStyle& s) {
  // The door, windows and sign below use fixed positions that fit these walls, so they have to
  // move with them.
  const Box walls{30, 140, 220, 140};
  litRect(p, walls, 14, s.wall, {.rim = 6, .shadow = 10, .shine = 0});
  roof(p, walls, s);
  windowPane(p, {46, 170, 48, 52}, s.trim);
  windowPane(p, {186, 170, 48, 52}, s.trim);
  const Box door{110, 196, 60, 84};
  // Corner radii are half the widths, 30 of 60 here and 24 of 48 for the panel, which rounds the
  // tops into arches.
  p.rect(door.moved(0, -4), darker(s.trim, 0.2f), 30);
  p.rect(door.inset(6).moved(0, 2), rgb(0x8D5A32), 24);
  p.ellipse({156, 246}, 4, 4, kGold);
  // The sign plate is painted after the roof, so the roof's lower edge cannot cover it.
  litEllipse(p, {140, 158}, 26, 22, kCream, {.rim = 4, .shadow = 3, .shine = 0});
  p.glyph(s.sign, {140, 157}, 30);
}

}  // namespace

void registerTiles(engine::SpriteBank& bank) {
  paint(bank, "tile/empty", kTile, kTile, emptyLot);
  // The array order sets the names: treePark becomes tile/park/0 and duckPond tile/park/3. The
  // loop's 4 must match its length.
  void (*const parks[])(Picture&) = {treePark, fountainPark, flowerGarden, duckPond};
  for (int i = 0; i < 4; ++i) paint(bank, "tile/park/" + std::to_string(i), kTile, kTile, parks[i]);

  const BuildingStyle styles[] = {{kCream, kRed, kWoodLight, false, "🔬"},
                                  {rgb(0xFFE9C7), kTeal, rgb(0xF5F5F5), true, "🧪"}};
  paint(bank, "tile/building_ground", kTile, kTile, buildingGround);
  // Capturing styles and i by reference works because paint() calls the lambda before it returns.
  for (int i = 0; i < 2; ++i)
    paint(bank, "tile/building/" + std::to_string(i), int(board::kHouseSize.x),
          int(board::kHouseSize.y), [&](Picture& p) { house(p, styles[i]); });
}

}  // namespace art
