#include "scenes/board_layout.h"

namespace board {
namespace {

constexpr float kRowPitch = kTileSize + kPathWidth;
constexpr float kTilesHeight = kRows * kTileSize + (kRows + 1) * kPathWidth;
// Horizontal distance from the middle to a tile column's centre.
constexpr float kColumnX = kMiddlePathWidth / 2 + kTileSize / 2;

float FirstRowY() {
  return BottomY() + kRoadHeight + kEntranceHeight + kPathWidth + kTileSize / 2;
}

}  // namespace

// The bottom edge lies where the view's bottom is when the content stands at kStartY.
float BottomY() {
  return -kViewHeight / 2 - kStartY;
}
float BoardHeight() {
  return kRoadHeight + kEntranceHeight + kTilesHeight;
}
float TopY() {
  return BottomY() + BoardHeight();
}
float ScrollMinY() {
  return kViewHeight / 2 - TopY();
}
float ScrollMaxY() {
  return kStartY;
}

engine::Vec3 RoadPosition() {
  return {0, BottomY() + kRoadHeight / 2, 0};
}
engine::Vec3 EntrancePosition() {
  return {0, BottomY() + kRoadHeight + kEntranceHeight / 2, 0};
}

engine::Vec3 TilePosition(int tile) {
  const int row = tile / kColumns;
  const float x = tile % kColumns == 0 ? -kColumnX : kColumnX;
  return {x, FirstRowY() + row * kRowPitch, 0};
}

engine::Vec3 StandPosition(int stand) {
  return {0, FirstRowY() + stand * kRowPitch, 0};
}

engine::Vec3 PathPosition(int row) {
  return {0, FirstRowY() - kTileSize / 2 - kPathWidth / 2 + row * kRowPitch, 0};
}

const std::vector<engine::Vec2>& TilePoints(int group) {
  // Habitat visitors stand along the path below the enclosure; in parks and before the main
  // building they stroll over the tile.
  static const std::vector<engine::Vec2> groups[kPointGroups] = {
      {{-120, -60}, {-20, -120}, {90, -90}, {130, 40}, {-90, 70}, {10, 20}},
      {{-130, -110}, {-40, -40}, {60, -120}, {140, -20}, {-110, 90}, {50, 100}},
      {{-140, -20}, {-60, -120}, {40, -70}, {130, -130}, {110, 80}, {-30, 110}},
      {{-150, -150},
       {-90, -130},
       {-30, -155},
       {30, -130},
       {90, -155},
       {150, -135},
       {-150, -60},
       {150, -60}},
      {{-150, -225}, {-90, -230}, {-30, -222}, {30, -228}, {90, -224}, {150, -230}},
  };
  return groups[group];
}

const std::vector<engine::Vec2>& EntrancePoints() {
  static const std::vector<engine::Vec2> points = {{-420, 40}, {-340, -20}, {-260, 60}, {-180, -40},
                                                   {-100, 30}, {-30, -60},  {40, 50},   {110, -30},
                                                   {190, 40},  {270, -50},  {350, 20},  {430, -30}};
  return points;
}

}  // namespace board
