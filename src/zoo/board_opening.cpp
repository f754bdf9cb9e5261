/*
 * Chooses the scroll position at which a zoo's board opens. It gathers the vertical span of the
 * built habitats, or of the cheapest unbuilt one when none is built. The span gives a centre,
 * which is negated into a content position and clamped to the scroll range.
 */
#include "zoo/board_opening.h"

#include <algorithm>
#include <limits>

#include "core/defines.h"
#include "engine/object.h"
#include "zoo/zoo_tile.h"

namespace {

// Room kept over the top habitat for the goal line under the header.
constexpr float kTopRoom = 100;

bool IsHabitat(const ZooTile* tile) {
  return tile && tile->_iTileType >= Defines::TILE_OUTLET;
}

// The unbuilt habitat with the lowest price.
const ZooTile* CheapestToBuild(std::span<ZooTile* const> tiles) {
  const ZooTile* cheapest = nullptr;
  for (const ZooTile* tile : tiles)
    if (IsHabitat(tile) && !tile->IsEnclosureActive() &&
        (!cheapest || !tile->_nbUpgradePrice.IsGreater(cheapest->_nbUpgradePrice)))
      cheapest = tile;
  return cheapest;
}

}  // namespace

float OpeningContentY(std::span<ZooTile* const> tiles, float viewHeight, float minY, float maxY) {
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  float half = 0;
  auto take = [&](const ZooTile& tile) {
    const float y = tile.object().localPosition.y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    half = std::max(half, tile.object().size.y / 2);
  };
  for (const ZooTile* tile : tiles)
    if (IsHabitat(tile) && tile->IsEnclosureActive()) take(*tile);
  // The bounds start inverted, so this holds only when no built habitat was taken. Without any
  // habitat at all the upper scroll limit is used.
  if (lowest > highest) {
    const ZooTile* next = CheapestToBuild(tiles);
    if (!next) return maxY;
    take(*next);
  }
  // With a view of 800, habitats from 100 to 900 and a half height of 150, the middle is 500 but
  // the top needs 900 + 150 + 100 - 400 = 750. The larger value wins, and the content goes to -750
  // before clamping.
  const float centre = std::max((lowest + highest) / 2, highest + half + kTopRoom - viewHeight / 2);
  return std::clamp(-centre, minY, maxY);
}
