#include "menus/reset_dialog.h"

#include "engine/object.h"

namespace {

// Runs a copy, so an action that reopens the dialog with new actions stays safe.
void Run(const std::function<void()>& action) {
  // An empty action is allowed: the answer then only closes the dialog.
  if (!action) return;
  auto copy = action;
  copy();
}

}  // namespace

void ResetDialog::start() {
  CloseDialog();
}

void ResetDialog::OpenDialog(std::function<void()> success, std::function<void()> failure) {
  aAccept = std::move(success);
  aDecline = std::move(failure);
  goSelf->setActive(true);
}

// The dialog closes before its answer runs: the answer may load another scene, which frees
// the dialog (Run calls a copy of it).
void ResetDialog::Accept() {
  CloseDialog();
  Run(aAccept);
}

void ResetDialog::Decline() {
  CloseDialog();
  Run(aDecline);
}

void ResetDialog::CloseDialog() {
  goShadow->setActive(false);
  goSelf->setActive(false);
}

bool ResetDialog::IsActive() const {
  return goSelf->activeSelf();
}

void ResetDialog::requireReferences(engine::SceneReferences& references) const {
  references.require(goShadow, "goShadow");
  references.require(goSelf, "goSelf");
}
