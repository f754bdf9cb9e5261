#include "windows/bonus_wheel.h"

#include "engine/object.h"

void BonusWheel::start() {}
void BonusWheel::update(float) {}
void BonusWheel::OpenWindow() {}
void BonusWheel::Spin() {}
void BonusWheel::CloseWindow() {}
bool BonusWheel::IsActive() const {
  return false;
}
void BonusWheel::PlaceDots() {}
void BonusWheel::SwapLights() {}
void BonusWheel::UpdateWheel() {}
void BonusWheel::UpdateBonusTime() {}
void BonusWheel::SetTime(int) {}
void BonusWheel::InitButton() {}
void BonusWheel::CreateText() {}
