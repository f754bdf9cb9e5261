#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The habitat pictures: six stages per animal (0 = a fenced plot for sale, then ever richer
// enclosures) and a thumbnail. Each animal lives in a biome that sets the ground, the water
// and the plants; the stage sets how much of it is there.
namespace art {

using namespace palette;

namespace {

struct Biome {
  Color ground, patch, tuft;
  Color shore;
  // Water-loving animals get their water from the first stage on.
  bool waterFirst;
  // Plants and rocks by order of appearance: three behind the far fence, two inside.
  std::array<const char*, 5> props;
};

const Biome kSavanna{rgb(0xEBC66A), rgb(0xDDAF4E), rgb(0xB98B2F),
                     rgb(0xC99B58), false,         {"🌳", "🌳", "🌾", "🪨", "🌾"}};
const Biome kJungle{rgb(0x58B64A), rgb(0x43A041), rgb(0x2E7D32),
                    rgb(0x8D6E4A), false,         {"🌴", "🌳", "🌴", "🌿", "🪵"}};
const Biome kWetland{rgb(0x92CF5F), rgb(0x79BD4C), rgb(0x4E8F2E),
                     rgb(0xB5A06A), true,          {"🌳", "🌾", "🌳", "🌾", "🪷"}};
const Biome kIce{rgb(0xE4F4FF), rgb(0xFFFFFF), rgb(0xB7D8EE),
                 rgb(0xFFFFFF), true,          {"🏔️", "🧊", "🏔️", "❄️", "🧊"}};
const Biome kCoast{rgb(0xF4DB90), rgb(0xE9C977), rgb(0xC9A455),
                   rgb(0xFFF3CF), true,          {"🌴", "🪨", "🌴", "🐚", "🪨"}};
const Biome kTundra{rgb(0xF3F8FF), rgb(0xDCEAF6), rgb(0xB9CFE2),
                    rgb(0xFFFFFF), false,         {"🌲", "🌲", "🌲", "🧊", "🪨"}};

struct Habitat {
  int type;
  const char* animal;
  // Most emoji animals look to the left; the herd alternates so it does not march.
  bool facesLeft;
  const Biome* biome;
  Color water;
  // Food or a toy that appears from stage 2 on.
  const char* treat;
};

const std::array<Habitat, 12> kHabitats{{
    {7, "🐘", true, &kSavanna, rgb(0x5DB7DE), "🥜"},
    {8, "🦌", true, &kSavanna, rgb(0x5DB7DE), "🌿"},
    {9, "🦍", true, &kJungle, rgb(0x47B6D3), "🍌"},
    {10, "🐊", true, &kWetland, rgb(0x4F9E7F), "🐟"},
    {11, "🦁", true, &kSavanna, rgb(0x5DB7DE), "🍖"},
    {12, "🐻‍❄️", true, &kTundra, rgb(0x4AA3DF), "🐟"},
    {13, "🦩", true, &kWetland, rgb(0x48C6D8), "🦐"},
    {14, "🐅", true, &kJungle, rgb(0x47B6D3), "🍖"},
    {15, "🐧", true, &kIce, rgb(0x2F86D8), "🐟"},
    {16, "🦭", true, &kCoast, rgb(0x2F9BE0), "🏐"},
    {17, "🦓", true, &kSavanna, rgb(0x5DB7DE), "🌾"},
    {18, "🦒", true, &kSavanna, rgb(0x5DB7DE), "🍃"},
}};

constexpr int kTile = 360;
// Where the fence posts stand.
constexpr Box kPen{30, 66, 300, 262};
const Box kGround{8, 12, 344, 336};

struct Spot {
  Vec2 feet;
  float size;
};
// Animal places, filled in order as the stage grows; the last ones hold the young.
constexpr std::array<Spot, 5> kAnimalSpots{
    {{{130, 200}, 118}, {{262, 176}, 100}, {{92, 300}, 96}, {{196, 292}, 78}, {{290, 300}, 64}}};
constexpr std::array<Spot, 3> kBackProps{{{{72, 70}, 86}, {{292, 66}, 80}, {{184, 58}, 62}}};
constexpr std::array<Spot, 2> kInnerProps{{{{300, 232}, 50}, {{56, 208}, 46}}};
constexpr Vec2 kPondCentre{228, 252};

void ground(Picture& p, Color face, Color patch, Color tuft, uint32_t seed) {
  litRect(p, kGround, 44, face, {.rim = 7, .shadow = 8, .shine = 0});
  Scatter scatter(seed);
  for (int i = 0; i < 6; ++i)
    p.ellipse(scatter.inside(kGround.inset(60)), scatter.between(26, 48), scatter.between(12, 22),
              patch.withAlpha(0.7f));
  tufts(p, kGround.inset(40), 16, tuft, seed + 3);
}

void plotForSale(Picture& p, const Habitat& h) {
  ground(p, kDirt, darker(kDirt, 0.08f), rgb(0x8FAE4E), uint32_t(h.type));
  fenceBack(p, kPen, kWood);
  rock(p, {84, 150}, 30);
  rock(p, {280, 290}, 24);
  const Box board = signBoard(p, {180, 170}, 156, 96);
  coin(p, {board.x + 46, board.cy()}, 28);
  p.glyph(h.animal, {board.right() - 46, board.cy()}, 58);
  fenceFront(p, kPen, kWood);
}

void animals(Picture& p, const Habitat& h, int count) {
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [](int a, int b) { return kAnimalSpots[a].feet.y < kAnimalSpots[b].feet.y; });
  for (int i : order) {
    const bool lookRight = (i % 2 == 0) == h.facesLeft;
    standingGlyph(p, h.animal, kAnimalSpots[i].feet, kAnimalSpots[i].size, lookRight);
  }
}

void enclosure(Picture& p, const Habitat& h, int stage) {
  const Biome& b = *h.biome;
  ground(p, b.ground, b.patch, b.tuft, uint32_t(h.type * 7 + stage));
  const int backProps = std::min(stage, 3);
  for (int i = 0; i < backProps; ++i)
    standingGlyph(p, b.props[i], kBackProps[i].feet, kBackProps[i].size);
  const Color wood = stage == 5 ? kWoodLight : kWood;
  fenceBack(p, kPen, wood);
  if (b.waterFirst || stage >= 3) {
    const float grow = b.waterFirst ? 0.7f + 0.06f * stage : 0.8f + 0.1f * (stage - 3);
    pond(p, kPondCentre, 86 * grow, 48 * grow, h.water, b.shore);
  }
  if (stage >= 4) flowerBed(p, {50, 300, 250, 24}, 7, uint32_t(h.type));
  for (int i = 0; i < std::max(0, stage - 2) && i < 2; ++i)
    standingGlyph(p, b.props[3 + i], kInnerProps[i].feet, kInnerProps[i].size);
  if (stage >= 2) standingGlyph(p, h.treat, {168, 236}, 40);
  animals(p, h, stage);
  fenceFront(p, kPen, wood);
  if (stage == 5) {
    // The finest enclosure wins its prize, in the corner no badge of the tile covers.
    glyphBadge(p, {316, 44}, 30, kGold, "🏆");
    star(p, {44, 318}, 18, 8, 5, kGold);
  }
}

void thumbnail(Picture& p, const Habitat& h) {
  const Biome& b = *h.biome;
  const Box box{8, 8, 204, 204};
  litRect(p, box, 40, b.ground, {.rim = 7, .shadow = 0, .shine = 0});
  p.ellipse({110, 160}, 80, 30, (b.waterFirst ? h.water : b.patch).withAlpha(0.85f));
  standingGlyph(p, b.props[0], {52, 96}, 56);
  standingGlyph(p, h.animal, {112, 186}, 150, !h.facesLeft);
}

}  // namespace

void registerHabitats(engine::SpriteBank& bank) {
  for (const Habitat& h : kHabitats) {
    const std::string prefix = "tile/habitat/" + std::to_string(h.type) + "/";
    paint(bank, prefix + "0", kTile, kTile, [&](Picture& p) { plotForSale(p, h); });
    for (int stage = 1; stage <= 5; ++stage)
      paint(bank, prefix + std::to_string(stage), kTile, kTile,
            [&](Picture& p) { enclosure(p, h, stage); });
    paint(bank, "tile/thumb/" + std::to_string(h.type), 220, 220,
          [&](Picture& p) { thumbnail(p, h); });
  }
}

}  // namespace art
