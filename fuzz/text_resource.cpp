// The text resource reader on any bytes: it never crashes.
#include <array>
#include <cstdint>
#include <string_view>

#include "text/xml_localized_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr std::array<std::string_view, 3> kLanguages{"en", "de", "ru"};
  XMLReadReport report;
  ReadLocalizedStrings(std::string_view(reinterpret_cast<const char*>(data), size), kLanguages,
                       report);
  return 0;
}
