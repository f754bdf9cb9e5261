/*
 * Assembles the welcome-back window as a tree of objects under the canvas and hands the changing
 * labels to the WelcomeBack component through pointers. Those labels get no text here, while the
 * fixed captions carry a text id. The tree is hidden only after it is complete.
 */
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
  // With no outside handler a tap beside the panel is swallowed and does not close the window.
  AddShadow(root, nullptr);

  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {0, 20, 0}, {900, 940}, kPanelFallback).object();
  AddTextLabel(panel, "Title", LString::WELCOME_BACK, true, {0, 360, 0}, {800, 110}, 72);
  AddTextLabel(panel, "TimeCaption", LString::OFFLINE_TEXT2, false, {0, 270, 0}, {800, 60}, 40);
  window.txtTimeAway = &AddLabel(panel, "Time", {0, 205, 0}, {600, 80}, 56);
  window.txtPaidFor = &AddLabel(panel, "PaidFor", {0, 145, 0}, {760, 50}, 36, kAmount);
  window.txtLimitHint =
      &AddTextLabel(panel, "LimitHint", LString::LIMIT_HINT, false, {0, 97, 0}, {800, 44}, 28);
  window.txtPaidFor->object().setActive(false);
  window.txtLimitHint->object().setActive(false);
  AddTextLabel(panel, "AmountCaption", LString::OFFLINE_TEXT, false, {0, 30, 0}, {760, 90}, 40);
  AddImage(panel, "Coin", "icon/coin", {0, -70, 0}, {90, 90}, kBarFill);
  window.txtEarning = &AddLabel(panel, "Amount", {0, -170, 0}, {800, 110}, 96, kAmount);
  window.txtEarning->outline = true;
  // The callback keeps a reference to the component, so the component must stay at its address for
  // as long as this button can be pressed.
  AddCaptionButton(panel, "Collect", "ui/button_green", LString::OK, {0, -350, 0},
                   [&window] { window.CloseWindow(); });
  root.setActive(false);
  return window;
}
