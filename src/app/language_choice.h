#pragma once
#include <string>

namespace app {

// Reads a language the player names on the command line, by its English name in any case
// ("German", "german") or by a code or locale ("de", "pt_BR"): sets name to the game's English
// name of it. For a language the game has no texts in, says so in error with the list.
bool ChooseLanguage(const std::string& text, std::string& name, std::string& error);

}  // namespace app
