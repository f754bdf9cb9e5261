/*
 * Assembles a question window from a holder carrying the ResetDialog, a shadow and a panel, and
 * gives the dialog the last two as goShadow and goSelf. A click on an answer passes through
 * WithSound to Accept or Decline of that same dialog.
 */
#include "scenes/confirmation_view.h"
#include "engine/label_row.h"

#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

ResetDialog& BuildConfirmationDialog(engine::Object& canvas, const std::string& name,
                                     std::string_view question) {
  engine::Object& holder = AddWindowRoot(canvas, name);
  auto& dialog = holder.add<ResetDialog>();
  dialog.goShadow = &AddShadow(holder, nullptr).object();
  engine::Image& panel = AddImage(holder, "Window", "ui/panel", {}, {820, 560}, kPanelFallback);
  dialog.goSelf = &panel.object();
  AddTextLabel(*dialog.goSelf, "Question", question, false, {0, 90, 0}, {720, 240}, 46);
  // Every question asked here leads to something that cannot be undone: its yes is red.
  auto& answers = panel.object().add<engine::LabelRow>();
  // The click handler keeps a reference to the dialog, so the dialog's holder must live as long as
  // the button.
  answers.add(CaptionOf(AddCaptionButton(*dialog.goSelf, "Yes", "ui/button_red", LString::YES,
                                         {-190, -150, 0}, WithSound([&dialog] { dialog.Accept(); }),
                                         kRed, {340, 130})));
  answers.add(CaptionOf(AddCaptionButton(*dialog.goSelf, "No", "ui/button_grey", LString::NO,
                                         {190, -150, 0}, WithSound([&dialog] { dialog.Decline(); }),
                                         kGrey, {340, 130})));
  // Question and buttons are children of the panel and go inactive with it; the shadow is not, so
  // it needs its own call.
  dialog.goShadow->setActive(false);
  dialog.goSelf->setActive(false);
  return dialog;
}
