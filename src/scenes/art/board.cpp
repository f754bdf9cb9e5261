#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"
#include "scenes/board_layout.h"

// The zoo board around the tiles: the lawn, the walkways, the entrance gate and the road.
namespace art {

using namespace palette;

namespace {

// One piece of the lawn; the pieces stack seamlessly: the mowing stripes repeat five times a
// piece and nothing drawn crosses the top or bottom edge.
void grass(Picture& p) {
  p.rect(p.bounds(), kGrass);
  const float stripe = p.height() / 10;
  for (int i = 0; i < 10; i += 2)
    p.rect({0, stripe * float(i), p.width(), stripe}, kGrassLight.withAlpha(0.28f));
  Scatter scatter(5);
  for (int i = 0; i < int(p.height() / 65); ++i)
    p.ellipse(scatter.inside({40, 40, p.width() - 80, p.height() - 80}), scatter.between(30, 90),
              scatter.between(14, 34), kGrassDark.withAlpha(0.18f));
  tufts(p, {16, 20, p.width() - 32, p.height() - 20}, int(p.height() / 12), kGrassDark, 17);
  flowerBed(p, p.bounds().inset(30), int(p.height() / 43), 23);
}

void path(Picture& p) {
  const float w = p.width(), h = p.height();
  p.rect({0, 8, w, h - 16}, darker(kPaving, 0.22f));
  p.rect({0, 14, w, h - 28}, kPaving);
  for (float x = 30; x < w; x += 90) p.line({x, 18}, {x - 14, h - 18}, 3, darker(kPaving, 0.1f));
  Scatter scatter(3);
  for (int i = 0; i < 30; ++i)
    p.ellipse(scatter.inside({10, 24, w - 20, h - 48}), scatter.between(3, 6), 3,
              darker(kPaving, 0.15f));
  p.rect({0, 14, w, 8}, lighter(kPaving, 0.4f));
}

// The walkway up the middle of the board, between the tile columns: paving slabs with a
// darker edge on either side.
void middlePath(Picture& p) {
  const float w = p.width(), h = p.height();
  p.rect({8, 0, w - 16, h}, darker(kPaving, 0.22f));
  p.rect({14, 0, w - 28, h}, kPaving);
  for (float y = 40; y < h; y += 90) p.line({18, y}, {w - 18, y - 14}, 3, darker(kPaving, 0.1f));
  Scatter scatter(11);
  for (int i = 0; i < int(h / 40); ++i)
    p.ellipse(scatter.inside({24, 10, w - 48, h - 20}), 3, scatter.between(3, 6),
              darker(kPaving, 0.15f));
  p.rect({14, 0, 8, h}, lighter(kPaving, 0.4f));
}

// Where the middle walkway meets a row's walkway: the row's paving carried across, so neither
// walkway's edge runs through the crossing.
void crossing(Picture& p) {
  const float w = p.width(), h = p.height();
  p.rect({0, 14, w, h - 28}, kPaving);
  p.rect({0, 14, w, 8}, lighter(kPaving, 0.4f));
}

void flagPole(Picture& p, Vec2 foot, float height, Color flag) {
  p.rect({foot.x - 3, foot.y - height, 6, height}, rgb(0x6D7A86), 3);
  p.polygon({{foot.x + 3, foot.y - height},
             {foot.x + 60, foot.y - height + 18},
             {foot.x + 3, foot.y - height + 36}},
            flag);
}

void ticketBooth(Picture& p, Vec2 feet) {
  const Box walls{feet.x - 70, feet.y - 110, 140, 110};
  litRect(p, walls, 12, kCream, {.rim = 5, .shadow = 8, .shine = 0});
  p.rect({walls.x + 22, walls.y + 24, walls.w - 44, 46}, rgb(0x7FD3F7), 6);
  p.rect({walls.x + 14, walls.y + 68, walls.w - 28, 12}, kWood, 4);
  for (int i = 0; i < 4; ++i) {
    const Box stripe{walls.x - 12 + i * 41.f, walls.y - 30, 41, 30};
    p.rect(stripe, i % 2 ? kWhite : kRed, 8);
  }
  p.glyph("🎟️", {walls.cx(), walls.y + 46}, 34);
}

void entrance(Picture& p) {
  const float w = p.width(), h = p.height();
  p.rect(p.bounds(), kGrass);
  tufts(p, {0, 0, w, h}, 40, kGrassDark, 31);
  standingGlyph(p, "🌳", {60, 120}, 120);
  standingGlyph(p, "🌳", {1010, 110}, 110, true);
  standingGlyph(p, "🌲", {880, 90}, 80);
  plaza(p, {300, 220, 480, 200}, 30);
  p.rect({0, 330, w, 90}, kPaving);
  p.rect({0, 330, w, 8}, darker(kPaving, 0.2f));
  fenceFront(p, {10, 150, 300, 170}, kWood, 40);
  fenceFront(p, {770, 150, 300, 170}, kWood, 40);
  ticketBooth(p, {190, 322});
  bush(p, {880, 318}, 70, kGrassDark);
  bush(p, {990, 306}, 56, kGrassDark);
  flowerBed(p, {800, 220, 260, 60}, 8, 37);
  // The gate: two pillars under an arch that carries the name board.
  for (float x : {330.f, 690.f})
    litRect(p, {x, 130, 60, 210}, 14, rgb(0xC98B5A), {.rim = 6, .shadow = 10, .shine = 0.15f});
  flagPole(p, {480, 46}, 40, kRed);
  flagPole(p, {600, 46}, 40, kBlue);
  litRect(p, {300, 52, 480, 112}, 44, kGreen, {.rim = 8, .shadow = 10, .shine = 0.35f});
  outlinedText(p, "ZOO", {540, 106}, 78, kWhite, darker(kGreen, 0.45f));
  standingGlyph(p, "🦁", {322, 92}, 84);
  standingGlyph(p, "🦒", {762, 96}, 92, true);
  standingGlyph(p, "🎈", {270, 150}, 50);
  standingGlyph(p, "🎈", {812, 160}, 44);
}

// The entrance's lawn, fence and paving as they run on beside it on a wider screen; its copies
// join side by side.
void entranceSide(Picture& p) {
  const float w = p.width(), h = p.height();
  p.rect(p.bounds(), kGrass);
  tufts(p, {0, 0, w, h}, 20, kGrassDark, 33);
  p.rect({0, 330, w, 90}, kPaving);
  p.rect({0, 330, w, 8}, darker(kPaving, 0.2f));
  fenceFront(p, {0, 150, w, 170}, kWood, 40);
}

void road(Picture& p) {
  const float w = p.width();
  p.rect({0, 0, w, 40}, kGrass);
  tufts(p, {0, 8, w, 30}, 30, kGrassDark, 41);
  p.rect({0, 34, w, 14}, rgb(0xD9D9D9));
  p.rect({0, 44, w, 4}, rgb(0xA8A8A8));
  p.rect({0, 48, w, 152}, kAsphalt);
  p.rect({0, 48, w, 6}, darker(kAsphalt, 0.25f));
  for (float x = 20; x < w; x += 120) p.rect({x, 120, 64, 8}, rgb(0xF7F7F7), 4);
  p.rect({0, 192, w, 14}, rgb(0xD9D9D9));
  p.rect({0, 204, w, 36}, kGrass);
  tufts(p, {0, 214, w, 26}, 30, kGrassDark, 43);
}

void busStop(Picture& p) {
  groundShadow(p, {80, 192}, 72, 8);
  p.rect({16, 40, 8, 150}, rgb(0x6D7A86), 4);
  p.rect({136, 40, 8, 150}, rgb(0x6D7A86), 4);
  p.rect({20, 60, 120, 110}, rgb(0xBDE8FF, 0.55f), 6);
  litRect(p, {6, 22, 148, 30}, 12, kBlue, {.rim = 4, .shadow = 4, .shine = 0.3f});
  p.rect({30, 150, 100, 12}, kWood, 5);
  p.glyph("🚏", {80, 110}, 60);
}

}  // namespace

void registerBoard(engine::SpriteBank& bank) {
  // The lawn pieces and the middle walkway have their sizes on the board: never stretched.
  const float middle = board::PathPosition(board::kRows).y - board::PathPosition(0).y;
  const int width = int(board::kCanvasWidth), pathWidth = int(board::kPathWidth);
  const int middleWidth = int(board::kMiddlePathWidth);
  paint(bank, "board/grass", width, int(board::BoardHeight() / board::kLawnPieces), grass);
  paint(bank, "board/path", width, pathWidth, path);
  paint(bank, "board/path_middle", middleWidth, int(middle), middlePath);
  paint(bank, "board/crossing", middleWidth, pathWidth, crossing);
  paint(bank, "board/entrance", 1080, 420, entrance);
  paint(bank, "board/entrance_side", 540, 420, entranceSide);
  paint(bank, "board/road", 1080, 240, road);
  paint(bank, "board/bus_stop", 160, 200, busStop);
}

}  // namespace art
