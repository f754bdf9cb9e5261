#pragma once
#include <cstdint>
#include <string>

// Text building blocks for amounts. They append to a caller's string and never allocate beyond
// what that string needs, so labels can be refreshed on every change of an amount.
namespace core {

// Conversion of a float to int toward zero that saturates instead of overflowing; NaN gives 0.
int truncToInt(float value);

void appendInt(std::string& out, int64_t value);

// Appends scaled / 10^decimals, e.g. (1234, 2) -> "12.34", (1230, 2) -> "12.3", (1200, 2) -> "12":
// trailing zeros and a trailing separator are dropped. decimals is 0..18.
void appendFixedPoint(std::string& out, int64_t scaled, int decimals, char separator);

// Appends value in the shortest general form with at most `digits` significant digits (as printf's
// %g does), with the given decimal separator.
void appendGeneral(std::string& out, double value, int digits, char separator);

// Appends the suffix of a power of ten: "" for 0, "K" for 3 ... "d" for 33. Exponents outside
// 0..35 have no suffix letter; they are written in scientific form instead ("e36", "e-3"), so the
// text still states the amount.
void appendExponentSuffix(std::string& out, int exponent);

}  // namespace core
