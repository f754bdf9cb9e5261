/*
 * Both lookups go through WindowText, so the check for a missing text service sits in one place.
 */
#include "windows/window_texts.h"

#include "text/text_manager.h"
#include "text/upper_case.h"

std::string WindowText(std::string_view id) {
  return TextManager::instance ? TextManager::instance->GetString(id) : std::string();
}

std::string WindowUpperText(std::string_view id) {
  return ToUpper(WindowText(id));
}
