/*
 * Answers what the game asks of the system through SDL, with a fallback where the system offers
 * nothing. The language functions share one table: a locale is cut to its lower-case code and
 * looked up for an English name, and that name is in turn the key for the decimal separator. SDL's
 * preferred locales are tried before the LANG variable.
 */
#include "engine/sdl/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <SDL.h>

namespace engine::sdl {
namespace {

// Names need not be unique: "he" and "iw" are both Hebrew. Lookup by name stops at the first
// match, so rows sharing a name must agree on the separator.
struct Language {
  std::string_view code, name;
  char decimalSeparator;
};

// ISO 639-1 codes (and a few three-letter ones) with their English names.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans", ','},   {"ar", "Arabic", '.'},
    {"az", "Azerbaijani", ','}, {"be", "Belarusian", ','},
    {"bg", "Bulgarian", ','},   {"bn", "Bangla", '.'},
    {"bs", "Bosnian", ','},     {"ca", "Catalan", ','},
    {"cs", "Czech", ','},       {"cy", "Welsh", '.'},
    {"da", "Danish", ','},      {"de", "German", ','},
    {"el", "Greek", ','},       {"en", "English", '.'},
    {"eo", "Esperanto", ','},   {"es", "Spanish", ','},
    {"et", "Estonian", ','},    {"eu", "Basque", ','},
    {"fa", "Persian", '.'},     {"fi", "Finnish", ','},
    {"fil", "Filipino", '.'},   {"fr", "French", ','},
    {"ga", "Irish", '.'},       {"gl", "Galician", ','},
    {"he", "Hebrew", '.'},      {"hi", "Hindi", '.'},
    {"hr", "Croatian", ','},    {"hu", "Hungarian", ','},
    {"hy", "Armenian", ','},    {"id", "Indonesian", ','},
    {"is", "Icelandic", ','},   {"it", "Italian", ','},
    {"iw", "Hebrew", '.'},      {"ja", "Japanese", '.'},
    {"ka", "Georgian", ','},    {"kk", "Kazakh", ','},
    {"km", "Khmer", ','},       {"ko", "Korean", '.'},
    {"lt", "Lithuanian", ','},  {"lv", "Latvian", ','},
    {"mk", "Macedonian", ','},  {"ms", "Malay", '.'},
    {"mt", "Maltese", '.'},     {"nb", "Norwegian Bokmål", ','},
    {"nl", "Dutch", ','},       {"nn", "Norwegian Nynorsk", ','},
    {"no", "Norwegian", ','},   {"pl", "Polish", ','},
    {"pt", "Portuguese", ','},  {"ro", "Romanian", ','},
    {"ru", "Russian", ','},     {"sk", "Slovak", ','},
    {"sl", "Slovenian", ','},   {"sq", "Albanian", ','},
    {"sr", "Serbian", ','},     {"sv", "Swedish", ','},
    {"sw", "Swahili", '.'},     {"ta", "Tamil", '.'},
    {"th", "Thai", '.'},        {"tr", "Turkish", ','},
    {"uk", "Ukrainian", ','},   {"ur", "Urdu", '.'},
    {"uz", "Uzbek", ','},       {"vi", "Vietnamese", ','},
    {"zh", "Chinese", '.'},
};

// The language part of a locale: "pt-BR", "pt_BR.UTF-8" and "pt@euro" all give "pt".
std::string languageCode(std::string_view locale) {
  // Without a separator this is npos, and substr then keeps the whole string: "de" stays "de".
  const size_t end = locale.find_first_of("-_.@");
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return code;
}

std::string languageOfEnvironment() {
  const char* lang = std::getenv("LANG");
  return lang && *lang ? LanguageNameForCode(lang) : "English";
}

}  // namespace

std::filesystem::path PreferencePath() {
  // SDL allocates the string, so it is released with SDL_free after the path has copied it.
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "zoo"), SDL_free);
  if (path) return std::filesystem::path(path.get());
  std::filesystem::path fallback = std::filesystem::current_path() / "zoo-data";
  // With an error_code a failure does not throw, and the path is returned either way.
  std::error_code ignored;
  std::filesystem::create_directories(fallback, ignored);
  return fallback;
}

std::string PreferredLanguageName() {
  std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends the list with an entry whose language is null, so an empty list is caught here too.
  // Only the first, most preferred locale counts.
  if (locales && locales.get()[0].language && *locales.get()[0].language)
    return LanguageNameForCode(locales.get()[0].language);
  return languageOfEnvironment();
}

std::string LanguageNameForCode(std::string_view locale) {
  const std::string code = languageCode(locale);
  // "C.UTF-8" arrives here as "c", since the code is already cut and lowered.
  if (code.empty() || code == "c" || code == "posix") return "English";
  for (const Language& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return code;
}

// An unknown language goes by its bare code, which matches no name here and so gets '.'.
char DecimalSeparatorFor(const std::string& languageName) {
  for (const Language& l : kLanguages)
    if (l.name == languageName) return l.decimalSeparator;
  return '.';
}

void ShowErrorBox(const std::string& title, const std::string& text) {
  // SDL counts subsystem starts, so the matching quit below leaves video running if it was already
  // up.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // The driver name can be null, which a string_view must not be built from.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy")
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::sdl
