#include "text/text_manager.h"

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "text/localization_manager.h"

TextManager* TextManager::instance = nullptr;

void TextManager::ResetForTests() {
  instance = nullptr;
  Defines::iSelectedLanguage = 0;
  LocalizationManager::ResetForTests();
}

void TextManager::awake() {
  if (instance) return;
  instance = this;
  object().keepAcrossScenes();
  LocalizationManager& texts = LocalizationManager::i();
  // Without tables the language stays English and its index 0.
  if (!texts.init(engine(), LocalizationManager::GetApplicationSystemLanguage(engine()))) return;
  // The player's own choice wins over the system's language; a system set to Arabic starts in
  // English (getIndexOfSelected), the player's choice of Arabic stays.
  Defines::LoadGlobals();
  if (texts.SetLanguage(Defines::strLanguage)) {
    Numbers::SetDisplay(Numbers::CurrentNotation(),
                        LocalizationManager::DecimalSeparatorOf(Defines::strLanguage));
    if (texts.RightToLeft()) return;
  }
  Defines::iSelectedLanguage = texts.getIndexOfSelected();
}

void TextManager::update(float) {
  if (instance == this) engine().focus().setMirrored(LocalizationManager::i().RightToLeft());
}

void TextManager::onDestroy() {
  if (instance != this) return;
  instance = nullptr;
  LocalizationManager::i().detachLog();
}

std::string TextManager::GetString(std::string_view key) const {
  return LocalizationManager::i().GetText(key);
}
