#include <algorithm>
#include <cstdlib>

#include "engine/system_language.h"

namespace engine {

std::string LanguageOfSystem() {
  // LANG first, then LANGUAGE, the player's languages in order, separated by colons. The C
  // locale names no language, so the next entry decides.
  std::string entries = std::getenv("LANG") ? std::getenv("LANG") : "";
  if (const char* list = std::getenv("LANGUAGE")) entries.append(":").append(list);
  std::string_view rest = entries;
  while (!rest.empty()) {
    const std::string_view entry = rest.substr(0, rest.find(':'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    const std::string_view locale = entry.substr(0, entry.find_first_of(".@"));
    if (!locale.empty() && locale != "C") return LanguageNameForCode(locale);
  }
  return "English";
}

}  // namespace engine
