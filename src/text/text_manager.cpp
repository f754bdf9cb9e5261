#include "text/text_manager.h"

#include "engine/object.h"
#include "text/localization_manager.h"

TextManager* TextManager::instance = nullptr;

void TextManager::ResetForTests() {
  instance = nullptr;
  LocalizationManager::ResetForTests();
}

void TextManager::awake() {
  if (instance) return;
  instance = this;
  object().keepAcrossScenes();
  LocalizationManager& texts = LocalizationManager::i();
  texts.init(engine(), LocalizationManager::GetApplicationSystemLanguage(engine()));
  texts.getIndexOfSelected();
}

void TextManager::onDestroy() {
  if (instance != this) return;
  instance = nullptr;
  LocalizationManager::i().detachLog();
}

std::string TextManager::GetString(std::string_view key) const {
  return LocalizationManager::i().GetText(key);
}
