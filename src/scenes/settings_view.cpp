/*
 * Builds the settings window opened from the map, with its quit question. The Submenu component
 * sits on a holder that has the shadow and the panel as children; the panel takes the music
 * switch, the shared player settings, the version and the quit button. The confirmation dialog
 * comes from a common builder, so its two buttons are given new actions afterwards.
 */
#include "scenes/settings_view.h"

#include "menus/reset_dialog.h"
#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/confirmation_view.h"
#include "scenes/player_settings_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {

constexpr engine::Vec2 kPanelSize{860, 1400};

// Replaces the action the dialog was built with. The button is looked up by name under goSelf and
// used at once, so the name must exist there and carry a Button.
void Rewire(ResetDialog& dialog, const char* button, std::function<void()> onClick) {
  dialog.goSelf->find(button)->get<engine::Button>()->onClick = WithSound(std::move(onClick));
}

void BuildPanel(engine::Object& panel, Submenu& menu, engine::Object& canvas) {
  engine::Engine& engine = panel.engine();
  AddTextLabel(panel, "Title", LString::SETTINGS, true, {0, 590, 0}, {560, 110}, 76);
  AddRoundButton(panel, "Close", "ui/close", {370, 630, 0}, {100, 100}, kGrey,
                 WithSound([&menu] { menu.CloseWindow(); }));

  menu.sprSounds = {Find(engine, "ui/toggle_on"), Find(engine, "ui/toggle_off")};
  const settings_rows::PanelRows rows = settings_rows::AddPanelRows(panel);
  menu.imgSounds =
      &settings_rows::AddSwitchRow(panel, rows, "Music", LString::MUSIC, settings_rows::kFirstRow,
                                   [&menu] { menu.SwapSounds(); });
  // The shared rows end with the message at -382, which is why the version caption can start at
  // -448.
  menu._psScript = &settings_rows::AddPlayerSettings(
      panel, rows, settings_rows::kFirstRow - settings_rows::kRowStep, canvas);

  AddTextLabel(panel, "VersionCaption", LString::VERSION_CODE, false, {0, -448, 0}, {600, 56}, 38);
  menu.txtVersion = &AddLabel(panel, "Version", {0, -500, 0}, {600, 56}, 42);
  menu.txtVersion->plain = true;
  rows.buttons->add(
      CaptionOf(AddCaptionButton(panel, "Quit", "ui/button_grey", LString::QUIT, {0, -600, 0},
                                 WithSound([&menu] { menu.QuitGame(); }), kGrey)));
}

}  // namespace

Submenu& BuildSettingsWindow(engine::Object& canvas, engine::Engine&) {
  engine::Object& holder = AddWindowRoot(canvas, "SettingsWindow");
  auto& menu = holder.add<Submenu>();
  menu.goShadow = &AddShadow(holder, nullptr).object();
  menu.goSelf = &AddImage(holder, "Panel", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  BuildPanel(*menu.goSelf, menu, canvas);
  // Shadow and panel are hidden one by one while the holder stays active, and with it the Submenu
  // component.
  menu.goShadow->setActive(false);
  menu.goSelf->setActive(false);

  ResetDialog& dialog = BuildConfirmationDialog(canvas, "QuitDialog", LString::REALLY_QUIT);
  menu._rdScript = &dialog;
  // Has to come after the dialog is built, as Rewire relies on its goSelf and its buttons.
  Rewire(dialog, "Yes", [&menu] { menu.ConfirmQuit(); });
  Rewire(dialog, "No", [&menu] { menu.DenyQuit(); });
  return menu;
}
