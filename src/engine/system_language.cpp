/*
 * Turns a locale string into an English language name, and such a name into a decimal separator,
 * both by walking one constant table from the top. The name is the link between the two lookups,
 * so renaming a language in the table also changes which strings the second one accepts.
 */
#include "engine/system_language.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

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
  // With no separator find_first_of gives npos and substr takes the whole string, so "de" stays
  // "de".
  const size_t end = locale.find_first_of("-_.@");
  std::string code(locale.substr(0, end));
  // tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return code;
}

}  // namespace

std::string LanguageNameForCode(std::string_view locale) {
  const std::string code = languageCode(locale);
  // "C.UTF-8" arrives here as "c" and "POSIX" as "posix". An empty locale, or one that starts with
  // a separator, leaves no code and also gives English.
  if (code.empty() || code == "c" || code == "posix") return "English";
  for (const Language& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return code;
}

char DecimalSeparatorFor(const std::string& languageName) {
  // Hebrew is listed under two codes; the first match wins, so the separator in the later row is
  // never read. A bare code returned for an unknown language matches no name and gets the point.
  for (const Language& l : kLanguages)
    if (l.name == languageName) return l.decimalSeparator;
  return '.';
}

}  // namespace engine
