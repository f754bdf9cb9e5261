#include "menus/tutorial.h"

Tutorial* Tutorial::instance = nullptr;

void Tutorial::awake() {}
void Tutorial::onDestroy() {}
void Tutorial::ShowTutorial(bool, std::function<void()>, engine::Object*, int, bool) {}
void Tutorial::ClickOnTutorial() {}
void Tutorial::CloseTutorial() {}
void Tutorial::EnableBoy(const std::string&) {}
void Tutorial::EnableGirl(const std::string&) {}
void Tutorial::ResetCircle() {}
bool Tutorial::IsTutorialActive() const {
  return false;
}
bool Tutorial::IsActive() const {
  return false;
}
void Tutorial::EndTutorial() {}
void Tutorial::ResetTutorial() {}
void Tutorial::LoadTutorial() {}
bool Tutorial::CanCalTutorial() {
  return false;
}
bool Tutorial::CanShowMapTutorial() {
  return false;
}
void Tutorial::EndTutorialMap() {}
std::string Tutorial::GetStringByIdx(int) {
  return "";
}
