#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// What the game asks the operating system for: the data folder, the player's language, and a
// message box for errors before the window opens.
namespace engine::sdl {

// The per-user folder for saves and preferences (created if missing). When the system has
// none to offer, a folder "zoo-data" in the current directory.
std::filesystem::path PreferencePath();

// The English name of the player's preferred language ("German", "Portuguese" ...), from the
// system's preferred locales, else from the LANG environment variable; "English" when neither
// says anything.
std::string PreferredLanguageName();

// The English name of the language of a locale such as "de", "pt-BR" or "ru_RU.UTF-8"; the
// language code itself when it is not a known one. The C and POSIX locales count as English.
std::string LanguageNameForCode(std::string_view locale);

// The decimal separator written in a language, by its English name: ',' or '.'.
char DecimalSeparatorFor(const std::string& languageName);

// Shows a message box with an error and waits until the player closes it. Shows nothing with
// the offscreen and dummy video drivers, where nobody could close it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
