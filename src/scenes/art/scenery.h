#pragma once
#include <string>

#include "scenes/art/shapes.h"

// Composed pieces of scenery used by tiles, habitats, the board and the map.
namespace art {

// A gold coin with a rim, an inner ring and a shine.
void coin(Picture& p, Vec2 centre, float radius);
// The part of a fence around area that lies behind what stands inside: the far side and
// both flanks. Posts stand on the edges of area.
void fenceBack(Picture& p, Box area, Color wood, float postHeight = 26);
// The near side of the same fence, drawn after what stands inside.
void fenceFront(Picture& p, Box area, Color wood, float postHeight = 26);
// A small flower of five petals.
void flower(Picture& p, Vec2 centre, float size, Color petals);
// Flowers scattered over an area in a few bright colours.
void flowerBed(Picture& p, Box area, int count, uint32_t seed);
// A wooden sign on a post, its board centred at the point; returns the board's box.
Box signBoard(Picture& p, Vec2 boardCentre, float width, float height);
// A paved, rounded plaza with a border of stones.
void plaza(Picture& p, Box box, float radius);
// A lawn that fills the box, with lighter patches and blades of grass.
void lawn(Picture& p, Box box, float radius, uint32_t seed);

}  // namespace art
