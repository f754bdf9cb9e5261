#pragma once
#include <string>
#include <string_view>

// The player's language as the system states it, and what the game needs to know of it.
namespace engine {

// The English name of the language of a locale such as "de", "pt-BR" or "ru_RU.UTF-8"; the
// language code itself when it is not a known one. The C and POSIX locales count as English.
std::string LanguageNameForCode(std::string_view locale);

// The decimal separator written in a language, by its English name: ',' or '.'.
char DecimalSeparatorFor(const std::string& languageName);

// The English name of the player's language as the system gives it: on POSIX from LANG, else
// from the first entry of LANGUAGE that names a language; on Windows the first of the user's
// display languages. "English" when none does.
std::string LanguageOfSystem();

}  // namespace engine
