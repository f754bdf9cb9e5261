#include "scenes/welcome_back_view.h"

#include "scenes/caption_button.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {}  // namespace

WelcomeBack& BuildWelcomeBackWindow(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = AddWindowRoot(canvas, "WelcomeBack");
  auto& window = root.add<WelcomeBack>();
  window.goSelf = &root;
  AddShadow(root, nullptr);

  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {0, 20, 0}, {900, 940}, kPanelFallback).object();
  AddTextLabel(panel, "Title", LString::WELCOME_BACK, true, {0, 360, 0}, {800, 110}, 72);
  AddTextLabel(panel, "TimeCaption", LString::OFFLINE_TEXT2, false, {0, 250, 0}, {800, 60}, 40);
  window.txtTimeAway = &AddLabel(panel, "Time", {0, 180, 0}, {600, 80}, 56);
  AddTextLabel(panel, "AmountCaption", LString::OFFLINE_TEXT, false, {0, 85, 0}, {760, 100}, 40);
  AddImage(panel, "Coin", "icon/coin", {0, -30, 0}, {100, 100}, kBarFill);
  window.txtEarning = &AddLabel(panel, "Amount", {0, -150, 0}, {800, 120}, 96, kAmount);
  window.txtEarning->outline = true;
  AddCaptionButton(panel, "Collect", "ui/button_green", LString::OK, {0, -350, 0},
                   [&window] { window.CloseWindow(); });
  root.setActive(false);
  return window;
}
