#include <limits>
#include <string>

#include "core/defines.h"
#include "engine/engine.h"
#include "engine/screen_fill.h"
#include "fx/non_drawing_graphic.h"
#include "fx/shown_beyond.h"
#include "scenes/board_layout.h"
#include "scenes/game_scene_parts.h"
#include "windows/main_building_window.h"
#include "zoo/entrace.h"
#include "zoo/game.h"
#include "zoo/peoples.h"
#include "zoo/stand_script.h"
#include "zoo/zoo_tile.h"

namespace game_scene {
namespace {

constexpr int kVisitorFigures = 75;
constexpr int kPersonLooks = 8;
constexpr engine::Vec2 kPersonSize{44, 70};
constexpr engine::Vec2 kPoint{1, 1};
constexpr float kTile = board::kTileSize;
constexpr engine::Vec3 kIconRest{0, ZooTile::ICON_REST_Y, 0};
constexpr float kFar = std::numeric_limits<float>::max();

// One group of walking points: a hidden-until-chosen object whose children are the points.
engine::Object& AddPointGroup(engine::Object& parent, const std::string& name,
                              const std::vector<engine::Vec2>& points) {
  engine::Object& group = parent.addChild(name);
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Object& point = group.addChild(Numbered("P", int(i)));
    point.localPosition = {points[i].x, points[i].y, 0};
    point.size = kPoint;
  }
  // Hiding the group hides its points with it, so one switch per group is enough.
  group.setActive(false);
  return group;
}

void OpenResearch(Game& game) {
  // BuildWindows sets _mbScript after the board is built, so the pointer is read at the tap and
  // not captured earlier; while it is null a tap does nothing.
  if (game._mbScript) game._mbScript->OpenWindow();
}

// The tile's pictures: park, habitat, main building, the overlay of a new picture.
void AddTilePictures(engine::Object& tileObject, ZooTile& tile, Game& game) {
  // Tinted white: the picture the tile sets shows in its own colours.
  tile._goPark = &AddImage(tileObject, "Park", "", {}, {kTile, kTile}, engine::kWhite).object();
  tile._goOutlet = &AddImage(tileObject, "Outlet", "", {}, {kTile, kTile}, engine::kWhite).object();
  // The main building's ground is the tile's (a tap pays the tap gain); its house opens research.
  engine::Image& center = AddImage(tileObject, "Center", "", {}, {kTile, kTile});
  // The house must stay the first child of Center: BuildTiles fetches it with child(0).
  engine::Image& house =
      AddImage(center.object(), "Building", "", {board::kHouseOffset.x, board::kHouseOffset.y, 0},
               board::kHouseSize);
  house.object().add<engine::Button>().onClick = [&game] { OpenResearch(game); };
  center.object().setActive(false);
  tile._goCenter = &center.object();
  tile._imgTmpImage = &AddImage(tileObject, "Overlay", "", {}, {kTile, kTile});
  // The overlay spans the whole tile and lies over the house, so it has to let taps through to the
  // house's button.
  tile._imgTmpImage->catchesPointer = false;
  tile._imgTmpImage->object().setActive(false);
}

// The thumbnail badge, the tile number and the bobbing upgrade icon.
void AddTileBadges(engine::Object& tileObject, ZooTile& tile) {
  tile._imgThumbnail = &AddImage(tileObject, "Thumbnail", "", {-120, 120, 0}, {100, 100});
  tile._imgThumbnail->catchesPointer = false;
  AddImage(tileObject, "NumberBack", "ui/number_plate", {150, -150, 0}, {54, 54},
           {0.1f, 0.2f, 0.15f, 0.6f})
      .catchesPointer = false;
  tile._lblTileNumber = &AddLabel(tileObject, "Number", {150, -150, 0}, {54, 54}, 32);
  tile._lblTileNumber->bold = true;
  engine::Image& icon = AddImage(tileObject, "Upgrade", "icon/upgrade", kIconRest, {90, 90}, kGold);
  icon.object().add<engine::Button>().onClick = [&tile] { tile.ClickOnUpgrade(); };
  icon.object().setActive(false);
  tile._goUpdateIcons = &icon.object();
}

// Group g is pushed in rising order, so the index in goGoPeoplesPoints is the g that
// board::TilePoints was asked for.
void AddTileWalkingPoints(engine::Object& tileObject, ZooTile& tile) {
  auto& people = tileObject.add<Peoples>();
  for (int g = 0; g < board::kPointGroups; ++g)
    people.goGoPeoplesPoints.push_back(
        &AddPointGroup(tileObject, Numbered("Points", g, 1), board::TilePoints(g)));
  tile.pplScript = &people;
}

void BuildTiles(engine::Object& content, Game& game) {
  for (int i = 0; i < Game::TILES_COUNT; ++i) {
    engine::Object& tileObject = content.addChild(Numbered("Tile", i));
    tileObject.localPosition = board::TilePosition(i);
    tileObject.size = {kTile, kTile};
    auto& tile = tileObject.add<ZooTile>();
    // tile is itself a reference, so the capture binds to the component and stays valid after this
    // pass of the loop.
    tileObject.add<engine::Button>().onClick = [&tile] { tile.ClickOnTile(); };
    AddTilePictures(tileObject, tile, game);
    AddTileWalkingPoints(tileObject, tile);
    // Badges come after the pictures: later children lie on top, so the upgrade icon is not
    // covered by the habitat or the overlay.
    AddTileBadges(tileObject, tile);
    game._ztAllTiles[i] = &tile;
  }
  // Every tile has a house image, but the controller keeps only the centre tile's. This has to
  // follow the loop, which creates that tile.
  game._imgMainBuilding =
      game._ztAllTiles[Defines::CENTER_TILE]->_goCenter->child(0).get<engine::Image>();
}

// Copies of a picture side by side out to a wider screen's edges, and below the board on a taller
// screen when it lies at the board's bottom.
void RepeatToEdges(engine::Image& image, bool down = false) {
  image.object().add<engine::ScreenFill>(engine::ScreenFill::Fill::Repeat, true, true, down, false);
}

void BuildGround(engine::Object& content) {
  // The lawn in a few equal pieces, each a picture of moderate size even on large screens.
  const float piece = board::BoardHeight() / board::kLawnPieces;
  for (int i = 0; i < board::kLawnPieces; ++i)
    RepeatToEdges(AddImage(content, Numbered("Grass", i, 1), "board/grass",
                           {0, board::BottomY() + piece * (float(i) + 0.5f), 0},
                           {board::kCanvasWidth, piece}, kGrass),
                  i == 0);
  for (int row = 0; row <= board::kRows; ++row)
    RepeatToEdges(AddImage(content, Numbered("Path", row, 1), "board/path",
                           board::PathPosition(row), {board::kCanvasWidth, board::kPathWidth},
                           kPath));
  const float pathsBottom = board::PathPosition(0).y;
  const float pathsTop = board::PathPosition(board::kRows).y;
  AddImage(content, "MiddlePath", "board/path_middle", {0, (pathsBottom + pathsTop) / 2, 0},
           {board::kMiddlePathWidth, pathsTop - pathsBottom}, kPath);
  for (int row = 0; row <= board::kRows; ++row)
    AddImage(content, Numbered("Crossing", row, 1), "board/crossing", board::PathPosition(row),
             {board::kMiddlePathWidth, board::kPathWidth}, kPath)
        .catchesPointer = false;
}

void BuildStands(engine::Object& content, Game& game) {
  for (int i = 0; i < Game::STANDS_COUNT; ++i) {
    engine::Image& stand = AddImage(content, Numbered("Stand", i, 1), Numbered("stand/", i, 1),
                                    board::StandPosition(i), {150, 150}, {0.9f, 0.4f, 0.3f, 1});
    auto& script = stand.object().add<StandScript>();
    engine::Image& gain =
        AddImage(stand.object(), "Gain", "icon/coin", {0, 110, 0}, {100, 100}, kGold);
    gain.object().add<engine::Button>().onClick = [&script] { script.GainBonus(); };
    gain.object().setActive(false);
    script.goGainButton = &gain.object();
    // The stand and its gain button are switched off separately, so showing the stand does not
    // bring out the button with it.
    stand.object().setActive(false);
    game._goStands.push_back(&stand.object());
  }
}

// The entrance's fence, lawn and paving carried on beside it, only while a wider screen shows
// them (they hold no picture otherwise).
void BuildEntranceSides(engine::Object& gate) {
  constexpr float kSide = board::kCanvasWidth / 2;
  auto& shown = gate.add<ShownBeyond>();
  const float centre = gate.worldPosition().x;
  shown.bArea = {centre - board::kCanvasWidth / 2, -kFar, centre + board::kCanvasWidth / 2, kFar};
  for (const float side : {-1.f, 1.f}) {
    engine::Image& piece = AddImage(
        gate, side < 0 ? "SideLeft" : "SideRight", "board/entrance_side",
        {side * (board::kCanvasWidth + kSide) / 2, 0, 0}, {kSide, board::kEntranceHeight}, kPath);
    piece.catchesPointer = false;
    piece.object().add<engine::ScreenFill>(engine::ScreenFill::Fill::Repeat, side<0, side> 0, false,
                                           false);
    shown.goShown.push_back(&piece.object());
  }
}

// The entrance with its walking points.
void BuildEntrance(engine::Object& content, Game& game) {
  engine::Image& gate = AddImage(content, "Entrance", "board/entrance", board::EntrancePosition(),
                                 {board::kCanvasWidth, board::kEntranceHeight}, kPath);
  auto& entrance = gate.object().add<Entrace>();
  auto& people = gate.object().add<Peoples>();
  people.goGoPeoplesPoints.push_back(
      &AddPointGroup(gate.object(), "Points0", board::EntrancePoints()));
  entrance.pplScript = &people;
  game.entraceScript = &entrance;
  BuildEntranceSides(gate.object());
}

// The entrance's research icon bobs over the main building (the icon's anchor sits below the
// building by the icon's rest height); built after the tiles so that it lies on top of them.
void BuildResearchIcon(engine::Object& content, Game& game) {
  Entrace& entrance = *game.entraceScript;
  engine::Object& anchor = content.addChild("ResearchAnchor");
  const engine::Vec3 building = board::TilePosition(Defines::CENTER_TILE);
  // The rest height cancels out: with the building at y 0 and a rest height of 40, the anchor is
  // at 110 and the icon, 40 above it, rests at 150. Changing the rest height therefore leaves the
  // icon in place over the building.
  anchor.localPosition = {building.x, building.y + 150 - entrance.vecDefaultPos.y, 0};
  engine::Image& icon =
      AddImage(anchor, "ResearchIcon", "icon/research", entrance.vecDefaultPos, {110, 110}, kGold);
  icon.object().add<engine::Button>().onClick = [&game] { OpenResearch(game); };
  icon.object().setActive(false);
  entrance._goUpdateIcons = &icon.object();
}

void BuildVisitors(engine::Object& content, Game& game) {
  engine::Object& holder = content.addChild("People");
  // The figures are children of this holder, so their local position zero is the entrance.
  holder.localPosition = board::EntrancePosition();
  for (int i = 0; i < kVisitorFigures; ++i) {
    // The looks repeat every eight figures: figures 2, 10 and 18 all use "person/2".
    engine::Image& person =
        AddImage(holder, Numbered("Person", i), Numbered("person/", i % kPersonLooks, 1), {},
                 kPersonSize, {0.3f, 0.35f, 0.8f, 1});
    // Figures lie above tiles and stands and must not take the taps meant for them.
    person.catchesPointer = false;
  }
  game.peopleHolder = &holder;
}

}  // namespace

engine::Object& BuildBoard(engine::Object& canvas, Game& game) {
  engine::Object& view = canvas.addChild("Zoo");
  view.localPosition = {board::kCanvasWidth / 2, board::kViewHeight / 2, 0};
  view.size = {board::kCanvasWidth, board::kViewHeight};
  view.add<NonDrawingGraphic>();
  // The board shows (and scrolls) out to the screen's sides and bottom; the header stays on top.
  view.add<engine::ScreenFill>(engine::ScreenFill::Fill::Edges, true, true, true, false);
  auto& scroll = view.add<engine::ScrollView>();
  engine::Object& content = view.addChild("Board");
  content.localPosition = {0, board::kStartY, 0};
  content.size = {board::kCanvasWidth, board::BoardHeight()};
  scroll.content = &content;
  scroll.minY = board::ScrollMinY();
  scroll.maxY = board::ScrollMaxY();
  game._tContent = &content;

  BuildGround(content);
  engine::Image& road =
      AddImage(content, "Road", "board/road", board::RoadPosition(),
               {board::kCanvasWidth, board::kRoadHeight}, {0.35f, 0.35f, 0.38f, 1});
  RepeatToEdges(road);
  BuildEntrance(content, game);
  BuildTiles(content, game);
  BuildResearchIcon(content, game);
  BuildStands(content, game);
  BuildVisitors(content, game);
  return road.object();
}

}  // namespace game_scene
