#pragma once
#include "engine/math.h"

// Positions on the zoo board, in the board content's local pixels (y up, centre pivot).
namespace board {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr float kHeaderHeight = 170;
inline constexpr float kTileSize = 360;
inline constexpr int kColumns = 2;
inline constexpr int kRows = 7;
// Width of the paths between and around the tiles.
inline constexpr float kPathWidth = 120;
inline constexpr float kEntranceHeight = 420;
inline constexpr float kRoadHeight = 240;

// The board content's size and its scroll range (local y of the content).
engine::Vec2 ContentSize();
float ScrollMinY();
float ScrollMaxY();
// Where the content starts when a zoo is built.
inline constexpr float kStartY = 700;

// Centre of tile 0..13.
engine::Vec3 TilePosition(int tile);
// Centre of food stand 0..5, on the paths.
engine::Vec3 StandPosition(int stand);
engine::Vec3 EntrancePosition();
engine::Vec3 RoadPosition();

}  // namespace board
