#include "menus/reset_dialog.h"

#include "engine/object.h"

void ResetDialog::start() {}
void ResetDialog::OpenDialog(std::function<void()>, std::function<void()>) {}
void ResetDialog::Accept() {}
void ResetDialog::Decline() {}
void ResetDialog::CloseDialog() {}
bool ResetDialog::IsActive() const {
  return false;
}
