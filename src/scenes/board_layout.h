#pragma once
#include <vector>

#include "engine/math.h"

// Geometry of the zoo board. Board positions are in the board content's local pixels: x = 0
// is the middle of the canvas, y = 0 is the content's origin; the road runs along the bottom
// edge, the entrance above it, then seven rows of two tiles with paths between them.
namespace board {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr float kHeaderHeight = 170;
// The lawn under the board is drawn as this many equal pieces of one picture.
inline constexpr int kLawnPieces = 3;
// The visible part of the board: the canvas below the header.
inline constexpr float kViewHeight = kCanvasHeight - kHeaderHeight;

inline constexpr float kTileSize = 360;
// The main building's house: its picture's size, and its centre from its tile's centre. It
// stands on the back of its ground; the plaza in front and the lawn beside it are the tile's.
inline constexpr engine::Vec2 kHouseSize{280, 300};
inline constexpr engine::Vec2 kHouseOffset{0, 30};
inline constexpr int kColumns = 2;
inline constexpr int kRows = 7;
inline constexpr float kPathWidth = 120;
inline constexpr float kMiddlePathWidth = 240;
inline constexpr float kEntranceHeight = 420;
inline constexpr float kRoadHeight = 240;

// The content's local y when a zoo is built: the board's bottom edge (the road) then sits on
// the bottom of the screen.
inline constexpr float kStartY = 700;

float BottomY();
float TopY();
float BoardHeight();
// Allowed range of the content's local y: from the top of the board in view to its bottom.
float ScrollMinY();
float ScrollMaxY();

engine::Vec3 RoadPosition();
engine::Vec3 EntrancePosition();
// Centre of tile 0..13; tile 0 is at the bottom left, next to the entrance.
engine::Vec3 TilePosition(int tile);
// Centre of food stand 0..5, on the middle path between the two tile columns.
engine::Vec3 StandPosition(int stand);
// Centre of the horizontal path below tile row 0..6 and above row 6 (row 7).
engine::Vec3 PathPosition(int row);

// Walking points, relative to their tile (or to the entrance), of each point group: 0 parks 1
// and 2 and the entrance, 1 park 3, 2 parks 4 and 5, 3 centre, 4 habitats.
inline constexpr int kPointGroups = 5;
const std::vector<engine::Vec2>& TilePoints(int group);
const std::vector<engine::Vec2>& EntrancePoints();

}  // namespace board
