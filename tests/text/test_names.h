#pragma once
#include <cctype>
#include <string>

// A test name made of the letters and digits of text ("Portuguese (Brazil)" -> PortugueseBrazil),
// or fallback when none is left.
inline std::string NameOf(const std::string& text, const std::string& fallback = "None") {
  std::string name;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name.empty() ? fallback : name;
}
