#pragma once
#include <span>

class ZooTile;

// Where the board opens when a zoo is entered: the content's local y that brings the player's
// habitats into the middle of the view (or the top of their span just under the view's top when
// they do not all fit), within the scroll range. With none built yet it shows the cheapest habitat
// to build. viewHeight is the visible part of the board.
float OpeningContentY(std::span<ZooTile* const> tiles, float viewHeight, float minY, float maxY);
