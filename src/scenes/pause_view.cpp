/*
 * Builds the pause window as three panels under one root: the menu, the about page and the
 * settings page. Their buttons call the Pause component on the root, which gets pointers to the
 * panels so that it can switch between them. The two pages start inactive and the menu does not,
 * so the menu is what appears when the hidden root is first shown. Dialogs that must lie over the
 * window are built on the canvas after the root.
 */
#include "scenes/pause_view.h"

#include "engine/label_row.h"
#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/confirmation_view.h"
#include "scenes/player_settings_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "zoo/game.h"

using namespace widgets;

namespace {

constexpr engine::Vec2 kPanelSize{860, 1330};
constexpr engine::Vec2 kAboutSize{860, 1160};
constexpr engine::Vec2 kSettingsSize{860, 1400};
// Buttons are 130 high, so this step leaves 40 between them.
constexpr float kRowStep = 170;
// Wide enough for the longer captions of every language on one line at a good size.
constexpr engine::Vec2 kButtonSize{700, 130};

void BuildMenu(engine::Object& root, Pause& pause) {
  engine::Object& menu =
      AddImage(root, "Menu", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  pause._goMenu = &menu;
  AddTextLabel(menu, "Title", LString::PAUSE, true, {0, 545, 0}, {700, 110}, 80);
  auto& captions = menu.add<engine::LabelRow>();
  // The six buttons stand at 365, 195, 25, -145, -315 and -485. The panel ends at -665, so a
  // seventh at -655 would stick out unless kPanelSize grows.
  float y = 365;
  // Adds the next button down and puts its caption in the shared label row. The order of the calls
  // is the order on screen, as each one lowers y for the next.
  auto add = [&](const char* name, const char* sprite, std::string_view id, engine::Color colour,
                 std::function<void()> onClick) {
    captions.add(CaptionOf(AddCaptionButton(menu, name, sprite, id, {0, y, 0},
                                            WithSound(std::move(onClick)), colour, kButtonSize)));
    y -= kRowStep;
  };
  add("Resume", "ui/button_green", LString::RESUME, kGreen, [&pause] { pause.CloseWindow(); });
  add("About", "ui/button_blue", LString::ABOUT, kBlue, [&pause] { pause.OpenAbout(); });
  add("Settings", "ui/button_blue", LString::SETTINGS, kBlue, [&pause] { pause.OpenSettings(); });
  add("Achievements", "ui/button_blue", LString::ACHIEVEMENTS, kBlue,
      [&pause] { pause.OpenAchievements(); });
  add("ToMenu", "ui/button_blue", LString::TO_MENU, kBlue, [&pause] { pause.CallMenu(); });
  add("Restart", "ui/button_grey", LString::RESET_LEVEL, kGrey, [&pause] { pause.CallRetry(); });
}

void BuildAbout(engine::Object& root, Pause& pause) {
  engine::Object& about =
      AddImage(root, "About", "ui/panel", {}, kAboutSize, kPanelFallback).object();
  pause._goAbout = &about;
  AddTextLabel(about, "Title", LString::ABOUT, true, {0, 460, 0}, {700, 110}, 80);
  AddTextLabel(about, "Text", LString::INSTRUCTIONS_TEXT, false, {0, 15, 0}, {760, 760}, 38);
  AddCaptionButton(about, "Back", "ui/button_green", LString::OK, {0, -440, 0},
                   WithSound([&pause] { pause.CloseAbout(); }));
  about.setActive(false);
}

void BuildSettings(engine::Object& root, Pause& pause, engine::Object& canvas) {
  engine::Object& page =
      AddImage(root, "Settings", "ui/panel", {}, kSettingsSize, kPanelFallback).object();
  pause._goSettings = &page;
  AddTextLabel(page, "Title", LString::SETTINGS, true, {0, 590, 0}, {700, 110}, 80);
  // Off comes first here, the reverse of PlayerSettings::sprSwitch, so an index into one list does
  // not fit the other.
  pause._sprButtons = {Find(root.engine(), "ui/toggle_off"), Find(root.engine(), "ui/toggle_on")};
  const settings_rows::PanelRows rows = settings_rows::AddPanelRows(page);
  pause._imgSound =
      &settings_rows::AddSwitchRow(page, rows, "Music", LString::MUSIC, settings_rows::kFirstRow,
                                   [&pause] { pause.SwitchSounds(); });
  // The music switch takes the first row at 450, so the shared settings start one step lower, at
  // 360. The canvas is passed on for the windows that these settings open.
  PlayerSettings& settings = settings_rows::AddPlayerSettings(
      page, rows, settings_rows::kFirstRow - settings_rows::kRowStep, canvas);
  pause._psScript = &settings;
  // The header stands still behind the pause window; it shows a new notation at once.
  settings.aShownAgain = [] {
    // The game is looked up at the time of the call, and nothing happens while there is none.
    if (Game::instance) Game::instance->RefreshHeader();
  };
  rows.buttons->add(
      CaptionOf(AddCaptionButton(page, "Back", "ui/button_green", LString::OK, {0, -580, 0},
                                 WithSound([&pause] { pause.CloseSettings(); }))));
  page.setActive(false);
}

}  // namespace

Pause& BuildPauseWindow(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = AddWindowRoot(canvas, "Pause");
  auto& pause = root.add<Pause>();
  // The shadow gets no click action, so a tap beside the panel does not close the pause.
  pause._imgShadow = &AddShadow(root, nullptr);
  BuildMenu(root, pause);
  BuildAbout(root, pause);
  BuildSettings(root, pause, canvas);
  root.setActive(false);
  // A child of the canvas and not of root, so it does not depend on the pause window being active.
  pause._rdScript = &BuildConfirmationDialog(canvas, "ResetDialog", LString::RESTART_Q);
  return pause;
}
