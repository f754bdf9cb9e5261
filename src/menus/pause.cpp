#include "menus/pause.h"

#include "engine/object.h"

void Pause::update(float) {}
void Pause::OpenWindow() {}
void Pause::CloseWindow() {}
void Pause::OpenAbout() {}
void Pause::CloseAbout() {}
void Pause::SwitchSounds() {}
void Pause::CallMenu() {}
void Pause::CallRetry() {}
void Pause::CloseMenu() {}
void Pause::ReopenMenu() {}
bool Pause::IsActive() const {
  return false;
}
