#pragma once
#include <string>

#include "engine/components.h"
#include "engine/math.h"
#include "engine/object.h"
#include "scenes/window_widgets.h"

class Game;
class ZooTile;

// Pieces of the zoo scene, each built under its parent and wired into the controller.
namespace game_scene {

inline constexpr engine::Color kGrass{0.45f, 0.72f, 0.35f, 1};
inline constexpr engine::Color kPath{0.86f, 0.76f, 0.56f, 1};
inline constexpr engine::Color kHeaderBack{0.16f, 0.33f, 0.22f, 0.94f};
inline constexpr engine::Color kGold{1.0f, 0.85f, 0.25f, 1};

using widgets::AddImage;
using widgets::Find;
// A plain label (the windows' labels are bold and dark).
engine::Label& AddLabel(engine::Object& parent, const std::string& name, engine::Vec3 at,
                        engine::Vec2 size, float fontSize, engine::Color color = engine::kWhite);
std::string Numbered(const std::string& prefix, int i, int digits = 2);

// The scrolling board under canvas; returns the board's road, where traffic drives.
engine::Object& BuildBoard(engine::Object& canvas, Game& game);
void BuildHeader(engine::Object& canvas, Game& game);
// The next goal's line under the header, right of the lucky wheel's button.
void BuildGoalLine(engine::Object& canvas, Game& game);
void BuildFloatingNumbers(engine::Object& canvas, Game& game);
// The controller's pictures by zoo, habitat type and stage.
void LoadPictures(engine::Engine& engine, Game& game);

}  // namespace game_scene
