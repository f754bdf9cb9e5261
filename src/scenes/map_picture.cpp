/*
 * Puts the park's picture on the map together with the pieces of art that lie outside its frame.
 * The pieces are children of the picture, so they move and scale with it. ShownBeyond components
 * receive them along with the picture's bounds, one component for the strips above and below and
 * another for the river, because each pair depends on a different direction.
 */
#include "scenes/map_picture.h"

#include <limits>
#include <utility>

#include "fx/shown_beyond.h"
#include "scenes/window_widgets.h"

namespace {

constexpr engine::Vec2 kPark{1080, 1920};
constexpr float kEdgeHeight = 150;
constexpr engine::Vec2 kRiverBeyond{1260, 260};
constexpr float kFar = std::numeric_limits<float>::max();
constexpr engine::Color kGrass{0.55f, 0.8f, 0.4f, 1};
constexpr engine::Color kWater{0.25f, 0.66f, 0.96f, 1};

engine::Object& AddPiece(engine::Object& map, const std::string& name, engine::Vec3 at,
                         engine::Vec2 size, engine::Color fallback) {
  engine::Image& piece = widgets::AddImage(map, name, "map/" + name, at, size, fallback);
  piece.catchesPointer = false;
  return piece.object();
}

// The art's pictures of the river beyond the park's sides, on the boxes it gives them beside the
// park's frame.
void AddRiverBeyond(engine::Object& map, ShownBeyond& shown) {
  for (const auto& [side, at] : {std::pair{"river_left", engine::Vec3{-1170, -270, 0}},
                                 std::pair{"river_right", engine::Vec3{1170, 450, 0}}})
    shown.goShown.push_back(&AddPiece(map, side, at, kRiverBeyond, kWater));
}

}  // namespace

engine::Image& AddMapPicture(engine::Object& parent, const std::string& name, engine::Vec3 at,
                             float scale, bool withRiver) {
  engine::Image& map = widgets::AddImage(parent, name, "map/background", at, kPark, kGrass);
  map.catchesPointer = false;
  engine::Object& o = map.object();
  // Worked out once, here, so the parent must already stand in its final place.
  const engine::Vec3 centre = parent.worldPosition() + at;
  const engine::Vec2 half{scale * kPark.x / 2, scale * kPark.y / 2};

  auto& taller = o.add<ShownBeyond>();
  // Only the height is bounded: with the centre at y = 960 and a scale of 1.25, the area runs from
  // -240 to 2160.
  taller.bArea = {-kFar, centre.y - half.y, kFar, centre.y + half.y};
  // (1920 + 150) / 2 = 1035 puts a strip's inner edge at 960, right on the picture's border.
  const float edge = (kPark.y + kEdgeHeight) / 2;
  taller.goShown = {&AddPiece(o, "edge_above", {0, edge, 0}, {kPark.x, kEdgeHeight}, kGrass),
                    &AddPiece(o, "edge_below", {0, -edge, 0}, {kPark.x, kEdgeHeight}, kGrass)};
  if (withRiver) {
    auto& wider = o.add<ShownBeyond>();
    wider.bArea = {centre.x - half.x, -kFar, centre.x + half.x, kFar};
    AddRiverBeyond(o, wider);
  }
  return map;
}
