/*
 * Matches the player's text against the game's own language table, by name, by code or through the
 * engine's reading of a locale, and builds the list of names for the error when nothing fits.
 */
#include "app/language_choice.h"

#include <algorithm>
#include <cctype>

#include "engine/system_language.h"
#include "text/localization_manager.h"

namespace app {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  // Given both ends, std::equal compares the lengths too, so "germ" is not German. The unsigned
  // char parameters keep tolower defined for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::string listOfLanguages() {
  std::string list;
  for (const auto& [englishName, code] : LocalizationManager::languageNames) {
    if (!list.empty()) list += ", ";
    list += englishName;
  }
  return list;
}

}  // namespace

bool ChooseLanguage(const std::string& text, std::string& name, std::string& error) {
  const std::string byCode = engine::LanguageNameForCode(text);
  for (const auto& [englishName, code] : LocalizationManager::languageNames)
    if (sameLetters(text, englishName) || sameLetters(text, code) || byCode == englishName) {
      name = englishName;
      return true;
    }
  error = "the game has no texts in '" + text + "'; choose one of " + listOfLanguages() +
          " (or a code such as de or pt_BR)";
  return false;
}

}  // namespace app
