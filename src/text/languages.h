#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// The languages the game has texts in, one row each, in the order the settings step through
// them. A new language is a row here, its member in XMLLocalizedStringNode and its texts in the
// resource.
namespace text {

struct Language {
  std::string_view code;         // its element in the text resource and the name of its table
  std::string_view englishName;  // the system's name of it ("German")
  std::string_view nativeName;   // its name in itself, as the settings show it ("Deutsch")
  char decimalSeparator;
  // Its index in Defines::iSelectedLanguage; -1: a system set to it starts in English, while
  // the player may still choose it.
  int selectedIndex;
  bool rightToLeft;
};

inline constexpr auto kLanguages = std::to_array<Language>({
    {"en", "English", "English", '.', 0, false},
    {"de", "German", "Deutsch", ',', 1, false},
    {"fr", "French", "Français", ',', 3, false},
    {"es", "Spanish", "Español", ',', 2, false},
    {"pt", "Portuguese", "Português", ',', 5, false},
    {"it", "Italian", "Italiano", ',', 4, false},
    {"ru", "Russian", "Русский", ',', 6, false},
    {"arb", "Arabic", "العربية", '.', -1, true},
});

// One field of every language, in row order.
template <typename T>
constexpr std::array<T, kLanguages.size()> languageColumn(T Language::*field) {
  std::array<T, kLanguages.size()> column{};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) column[i] = kLanguages[i].*field;
  return column;
}

// The English name and the code of every language, in row order.
constexpr std::array<std::pair<std::string_view, std::string_view>, kLanguages.size()>
englishNamesAndCodes() {
  std::array<std::pair<std::string_view, std::string_view>, kLanguages.size()> pairs{};
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    pairs[i] = {kLanguages[i].englishName, kLanguages[i].code};
  return pairs;
}

// The row of a language code, or null.
constexpr const Language* findLanguage(std::string_view code) {
  for (const Language& language : kLanguages)
    if (language.code == code) return &language;
  return nullptr;
}

}  // namespace text
