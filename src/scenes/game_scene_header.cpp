/*
 * Builds the header with its money, income and settings, the goal line below it and the template
 * of the rising amounts, and fills the controller's picture tables. The builders set up looks and
 * clicks and leave pointers in Game, GoalLine or FloatingNumbers, through which the changing texts
 * are reached later. BuildFloatingNumbers also visits the tiles, so it has to run after the board
 * has filled _ztAllTiles.
 */
#include <string>

#include "core/number_text.h"
#include "core/numbers.h"
#include "core/season.h"
#include "engine/engine.h"
#include "engine/screen_fill.h"
#include "fx/floating_numbers.h"
#include "scenes/board_layout.h"
#include "scenes/game_scene_parts.h"
#include "text/button_script.h"
#include "text/reading_order.h"
#include "zoo/game.h"
#include "zoo/goal_line.h"
#include "zoo/zoo_tile.h"

namespace game_scene {
namespace {

// Right of the wheel's button (x 10 to 210) and above its badge, just under the header.
constexpr engine::Vec2 kGoalLineSize{820, 54};
// The line spans x 240 to 1060, 30 clear of the wheel's button. Its centre is 34 below the header
// and its half height 27, which leaves a gap of 7.
constexpr engine::Vec3 kGoalLineAt{650, board::kCanvasHeight - board::kHeaderHeight - 34, 0};
constexpr engine::Color kGoalBack{0.1f, 0.25f, 0.15f, 0.8f};

// The season's multiplier of the earnings beside a star, from the second season on.
void AddMultiplier(engine::Object& header) {
  engine::Object& shown = header.addChild("Multiplier");
  // Around this centre the star covers x 138 to 222 and the factor 220 to 380, which fits between
  // the money label, ending at -50, and the settings button, starting at 400.
  shown.localPosition = {250, 0, 0};
  AddImage(shown, "Star", "icon/star", {-70, 0, 0}, {84, 84}, kGold).catchesPointer = false;
  engine::Label& factor = AddLabel(shown, "Factor", {50, 0, 0}, {160, 70}, 48, kGold);
  factor.align = engine::Label::Align::Left;
  factor.bold = true;
  factor.outline = true;
  factor.text = "×";
  // The number is appended, so the sign must already be in the text. It is written once and no
  // pointer to the label is kept: it shows the multiplier as it was when the scene was built.
  core::appendGeneral(factor.text, Season::Multiplier(), 3, Numbers::DecimalSeparator());
  shown.setActive(Season::Stars() > 0);
}

}  // namespace

void BuildHeader(engine::Object& canvas, Game& game) {
  const float h = board::kHeaderHeight;
  engine::Image& bar = AddImage(canvas, "Header", "ui/header",
                                {board::kCanvasWidth / 2, board::kCanvasHeight - h / 2, 0},
                                {board::kCanvasWidth, h}, kHeaderBack);
  engine::Object& header = bar.object();
  // On a taller screen the bar's dark top goes on up to the screen's top; on a wider one the
  // bar runs on to its sides. Its controls stay on the canvas.
  header.add<engine::ScreenFill>(engine::ScreenFill::Fill::Edges, true, true, false, true);
  AddImage(header, "Coin", "icon/coin", {-470, 0, 0}, {100, 100}, kGold).catchesPointer = false;
  engine::Label& money = AddLabel(header, "Money", {-230, 12, 0}, {360, 80}, 64, kGold);
  money.align = engine::Label::Align::Left;
  money.bold = true;
  money.outline = true;
  engine::Label& income = AddLabel(header, "Income", {-230, -48, 0}, {360, 44}, 36);
  income.align = engine::Label::Align::Left;
  income.outline = true;
  engine::Image& settings = AddImage(header, "Settings", "ui/settings", {460, 0, 0}, {120, 120});
  settings.object().add<engine::Button>().onClick = [&game] { game.CallPause(); };
  settings.object().add<ButtonScript>();
  game._lblTotalCoins = &money;
  game._lblGainPerMinute = &income;
  game.goButtonSettings = &settings.object();
  AddMultiplier(header);
}

void BuildGoalLine(engine::Object& canvas, Game& game) {
  engine::Object& holder = canvas.addChild("Goal");
  // The component sits on the holder while only its child line is switched off below, so its own
  // object stays active when no goal is shown.
  auto& goal = holder.add<GoalLine>();
  goal.gScript = &game;
  engine::Image& line =
      AddImage(holder, "Line", "ui/goal_line", kGoalLineAt, kGoalLineSize, kGoalBack);
  line.object().add<engine::Button>().onClick = [&goal] { goal.OpenGoal(); };
  goal.goLine = &line.object();
  engine::Label& text = AddLabel(line.object(), "Text", {}, {kGoalLineSize.x - 40, 44}, 32);
  text.outline = true;
  text.object().add<ReadingOrder>();
  goal.txtGoal = &text;
  line.object().setActive(false);
}

void BuildFloatingNumbers(engine::Object& canvas, Game& game) {
  engine::Object& holder = canvas.addChild("FloatingNumbers");
  auto& floating = holder.add<FloatingNumbers>();
  // Large and in the coins' orange with an outline, so an amount reads on grass, paths and roofs.
  engine::Label& text = AddLabel(holder, "Template", {}, {440, 90}, 64, widgets::kAmount);
  text.bold = true;
  text.outline = true;
  text.object().add<engine::FadeGroup>();
  text.object().setActive(false);
  floating._goFloatNb = &text.object();
  game._fsScript = &floating;
  // Each tile gets the same component as the controller, so all amounts share one template. Empty
  // slots are skipped.
  for (ZooTile* tile : game._ztAllTiles)
    if (tile) tile->_fsScript = &floating;
}

// Call it once for each Game: the building and habitat lists are appended to, and a second call
// would double them.
void LoadPictures(engine::Engine& engine, Game& game) {
  const int zoos = 6;
  // The lowest bit of z alternates two pictures over the six entries: 0, 1, 0, 1, 0, 1.
  for (int z = 0; z < zoos; ++z)
    game._sprBuildings.push_back(Find(engine, "tile/building/" + std::to_string(z & 1)));
  game.sprCenter.fill(Find(engine, "tile/building_ground"));
  for (int i = 0; i < 4; ++i) game.sprParks[i] = Find(engine, "tile/park/" + std::to_string(i));
  // Lets the loop below reach twelve separate members by index; the order here decides which
  // habitat type each one receives.
  std::vector<engine::Sprite>* byType[12] = {
      &game.sprOutlet1, &game.sprOutlet2,  &game.sprOutlet3,  &game.sprOutlet4,
      &game.sprOutlet5, &game.sprOutlet6,  &game.sprOutlet7,  &game.sprOutlet8,
      &game.sprOutlet9, &game.sprOutlet10, &game.sprOutlet11, &game.sprOutlet12};
  // Picture names count the types from 7, so o runs over types 7 to 18. For o = 2 and stage 4,
  // "tile/habitat/9/4" becomes entry 4 of sprOutlet3; stages must be pushed in rising order for
  // the index to match.
  for (int o = 0; o < 12; ++o) {
    const std::string type = std::to_string(o + 7);
    game._sprOutletThumbnail[o] = Find(engine, "tile/thumb/" + type);
    for (int stage = 0; stage < 6; ++stage)
      byType[o]->push_back(Find(engine, "tile/habitat/" + type + "/" + std::to_string(stage)));
  }
}

}  // namespace game_scene
