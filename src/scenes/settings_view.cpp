#include "scenes/settings_view.h"

#include "menus/reset_dialog.h"
#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/confirmation_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {

void Rewire(ResetDialog& dialog, const char* button, std::function<void()> onClick) {
  dialog.goSelf->find(button)->get<engine::Button>()->onClick = WithSound(std::move(onClick));
}

void BuildPanel(engine::Object& panel, Submenu& menu) {
  engine::Engine& engine = panel.engine();
  AddTextLabel(panel, "Title", LString::SETTINGS, true, {0, 350, 0}, {560, 110}, 76);
  AddButton(panel, "Close", "ui/close", {370, 390, 0}, {100, 100}, kGrey,
            WithSound([&menu] { menu.CloseWindow(); }));

  AddTextLabel(panel, "MusicCaption", LString::MUSIC, true, {-120, 170, 0}, {360, 90}, 52);
  menu.sprSounds = {Find(engine, "ui/toggle_on"), Find(engine, "ui/toggle_off")};
  engine::Button& music = AddButton(panel, "Music", "ui/toggle_on", {170, 170, 0}, {160, 80},
                                    kGreen, WithSound([&menu] { menu.SwapSounds(); }));
  menu.imgSounds = music.object().get<engine::Image>();

  AddTextLabel(panel, "VersionCaption", LString::VERSION_CODE, false, {0, 20, 0}, {600, 60}, 40);
  menu.txtVersion = &AddLabel(panel, "Version", {0, -50, 0}, {600, 60}, 44);
  AddCaptionButton(panel, "Quit", "ui/button_grey", LString::QUIT, {0, -290, 0},
                   WithSound([&menu] { menu.QuitGame(); }), kGrey);
}

}  // namespace

Submenu& BuildSettingsWindow(engine::Object& canvas, engine::Engine&) {
  engine::Object& holder = AddWindowRoot(canvas, "SettingsWindow");
  auto& menu = holder.add<Submenu>();
  menu.goShadow = &AddShadow(holder, nullptr).object();
  menu.goSelf = &AddImage(holder, "Panel", "ui/panel", {}, {860, 900}, kPanelFallback).object();
  BuildPanel(*menu.goSelf, menu);
  menu.goShadow->setActive(false);
  menu.goSelf->setActive(false);

  ResetDialog& dialog = BuildConfirmationDialog(canvas, "QuitDialog", LString::REALLY_QUIT);
  menu._rdScript = &dialog;
  Rewire(dialog, "Yes", [&menu] { menu.ConfirmQuit(); });
  Rewire(dialog, "No", [&menu] { menu.DenyQuit(); });
  return menu;
}
