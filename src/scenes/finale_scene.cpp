/*
 * Builds the season's end as three layers on one canvas: a celebration, a summary table and a
 * yes/no question. The Finale component on the canvas ties them together: the builders store their
 * labels and objects in its fields, and the summary's buttons call back into it. Texts that depend
 * on the player, the celebration's title and the row values, are left empty here.
 */
#include "scenes/finale_scene.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/character.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/label_row.h"
#include "engine/object.h"
#include "engine/screen_fill.h"
#include "engine/tweens.h"
#include "menus/finale.h"
#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/characters.h"
#include "scenes/confirmation_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "text/reading_order.h"

using namespace widgets;

namespace {

// Half of kCanvas, because positions on the canvas count from its lower left corner. Offsets
// inside the celebration count from this point: its title at y 640 lands at 1600 on the canvas.
constexpr engine::Vec3 kCentre{540, 960, 0};
constexpr engine::Vec2 kCanvas{1080, 1920};
constexpr engine::Vec2 kPanelSize{920, 1300};
// Row 0 sits at y 380 and each further row 84 lower, so row 7 is at 380 - 7 * 84 = -208, well
// above the buttons at -520.
constexpr float kFirstRow = 380;
constexpr float kRowStep = 84;
constexpr float kFontSize = 40;
constexpr float kBurstTurnSeconds = 12;

// The index is the row number, and txtValues is filled in the same order, so entry i of both
// belongs to one line. When Finale::kRows grows, add a caption here too: a short list still
// compiles and leaves an empty id.
constexpr std::array<std::string_view, Finale::kRows> kCaptions = {
    LString::STAT_TIME_PLAYED,  LString::STAT_MONEY_EARNED, LString::STAT_TAPS,
    LString::STAT_SPINS,        LString::STAT_TOP_HABITATS, LString::STAT_RESEARCH_LEVELS,
    LString::STAT_ACHIEVEMENTS, LString::STARS_EARNED};

// The burst turns slowly behind the keepers, who cheer, then stand.
engine::Object& BuildCelebration(engine::Object& canvas, Finale& finale) {
  engine::Object& celebration = canvas.addChild("Celebration");
  celebration.localPosition = kCentre;
  // The fallback colour has no opacity, so a missing picture shows nothing instead of a white
  // square behind the keepers.
  engine::Image& burst = AddImage(celebration, "Burst", "finale/burst", {0, 80, 0}, {1000, 1000},
                                  engine::kWhite.withAlpha(0));
  burst.catchesPointer = false;
  engine::Object& turning = burst.object();
  // The angle runs to 360 degrees in 12 seconds and then back again, so the burst changes
  // direction at each end of the loop.
  canvas.engine()
      .tweens()
      .value(turning, 0, 360, kBurstTurnSeconds)
      .setOnUpdate([&turning](float degrees) {
        turning.localEuler = {0, 0, degrees};
      })
      .setLoopPingPong()
      .setAmbient();
  for (const auto& [who, x] : {std::pair{"boy", -240.0f}, std::pair{"girl", 240.0f}}) {
    engine::Character& keeper = BuildCharacter(celebration, who);
    keeper.object().localPosition = {x, -560, 0};
    // The talking clip has to come first because it ends after one loop; "standing" goes on for
    // ever and would not give way to a clip after it.
    keeper.play("long_speaking", 1);
    keeper.play("standing");
  }
  engine::Label& title = AddLabel(celebration, "Title", {0, 640, 0}, {980, 160}, 80, kTextLight);
  title.outline = true;
  finale.txtTitle = &title;
  return celebration;
}

engine::Object& BuildSummary(engine::Object& canvas, Finale& finale) {
  engine::Object& root = AddWindowRoot(canvas, "Summary");
  AddShadow(root, nullptr);
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  AddTextLabel(panel, "Title", LString::SEASON_COMPLETE, true, {0, 540, 0}, {780, 110}, 66);
  for (int row = 0; row < Finale::kRows; ++row) {
    engine::Object& line = AddBox(panel, "Row" + std::to_string(row),
                                  {0, kFirstRow - kRowStep * float(row), 0}, {860, kRowStep});
    engine::Label& caption = AddTextLabel(line, "Caption", kCaptions[size_t(row)], false,
                                          {-150, 0, 0}, {520, 76}, kFontSize);
    caption.align = engine::Label::Align::Left;
    caption.object().add<ReadingOrder>();
    engine::Label& value = AddLabel(line, "Value", {270, 0, 0}, {300, 76}, kFontSize);
    value.align = engine::Label::Align::Right;
    value.object().add<ReadingOrder>();
    finale.txtValues.push_back(&value);
  }
  auto& choices = panel.add<engine::LabelRow>();
  choices.add(CaptionOf(AddCaptionButton(
      panel, "NextSeason", "ui/button_green", LString::NEXT_SEASON, {-200, -520, 0},
      WithSound([&finale] { finale.NextSeason(); }), kGreen, {380, 140})));
  choices.add(
      CaptionOf(AddCaptionButton(panel, "Stay", "ui/button_grey", LString::STAY, {220, -520, 0},
                                 WithSound([&finale] { finale.Stay(); }), kGrey, {340, 140})));
  return root;
}

}  // namespace

void BuildFinaleScene(engine::Object& root) {
  engine::Object& canvas = root.addChild("Canvas");
  // Added before the builders run, since they write into its fields and their click handlers keep
  // a reference to it.
  auto& finale = canvas.add<Finale>();
  AddImage(canvas, "Background", "splash/sky", kCentre, kCanvas, {0.55f, 0.82f, 0.97f, 1})
      .object()
      .add<engine::ScreenFill>();
  finale.goCelebration = &BuildCelebration(canvas, finale);
  finale.goSummary = &BuildSummary(canvas, finale);
  finale.dlgNextSeason = &BuildConfirmationDialog(canvas, "NextSeasonQ", LString::NEXT_SEASON_Q);
}
