#include <string>
#include <vector>

#include <windows.h>

#include "engine/system_language.h"

namespace engine {

std::string LanguageOfSystem() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return "English";
  // The names one after another, each ended by a zero ("de-DE\0en-US\0\0").
  std::vector<wchar_t> names(size);
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size) || !names[0])
    return "English";
  std::string first;
  for (const wchar_t* c = names.data(); *c; ++c) first += static_cast<char>(*c < 128 ? *c : '?');
  return LanguageNameForCode(first);
}

}  // namespace engine
