#include "menus/submenu.h"

#include "engine/object.h"

void Submenu::start() {}
void Submenu::update(float) {}
void Submenu::OpenWindow() {}
void Submenu::CloseWindow() {}
void Submenu::SwapSounds() {}
void Submenu::QuitGame() {}
void Submenu::ConfirmQuit() {}
void Submenu::DenyQuit() {}
bool Submenu::IsActive() const {
  return false;
}
