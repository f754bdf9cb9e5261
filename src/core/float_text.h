#pragma once
#include <string_view>

// Number text that reads and writes the same on every standard library. The saves and the
// amounts on screen must be byte for byte the same in the desktop and the browser builds, and
// the browser's library lacks the floating-point std::to_chars and std::from_chars; where they
// are missing, these functions produce exactly what they would.
namespace core {

// The shortest text that reads back as value, as std::to_chars(first, last, value) writes it
// (plain or exponent form, whichever is shorter). Returns the end of the text; last - first must
// be at least kFloatTextSize.
constexpr int kFloatTextSize = 32;
char* FormatShortest(char* first, float value);

// The shortest text that reads back as value, in the exponent form ("1.2345e+03"), as
// std::to_chars with std::chars_format::scientific.
char* FormatShortestScientific(char* first, float value);

// value with `digits` significant digits, as std::to_chars with std::chars_format::general.
char* FormatGeneral(char* first, double value, int digits);

// The whole of text as a decimal number, as std::from_chars reads it (no leading space or
// plus sign). False when text is not one number.
bool ParseDecimal(std::string_view text, double& out);

// The same, always by way of the C library (tested against the standard library where it has
// the functions above).
char* FormatShortestPortable(char* first, float value);
char* FormatShortestScientificPortable(char* first, float value);
char* FormatGeneralPortable(char* first, double value, int digits);
bool ParseDecimalPortable(std::string_view text, double& out);

}  // namespace core
