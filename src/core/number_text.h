#pragma once
#include <cstdint>
#include <string>

// Text building blocks for amounts. They append to a caller's string and never allocate beyond
// what that string needs, so labels can be refreshed on every change of an amount.
namespace core {

// How amounts of 1000 and more read: the game's letters (12.3K, 4.56M), scientific (1.23e15) or
// engineering, whose exponent is a multiple of three (12.3e15). Smaller amounts read alike in all.
enum class Notation { Letters, Scientific, Engineering };
inline constexpr int kNotationCount = 3;

// Conversion of a float to int toward zero that saturates instead of overflowing; NaN gives 0.
int truncToInt(float value);

void appendInt(std::string& out, int64_t value);

// Appends scaled / 10^decimals, e.g. (1234, 2) -> "12.34", (1230, 2) -> "12.3", (1200, 2) -> "12":
// trailing zeros and a trailing separator are dropped. decimals is 0..18.
void appendFixedPoint(std::string& out, int64_t scaled, int decimals, char separator);

// Appends value in the shortest general form with at most `digits` significant digits (as printf's
// %g does), with the given decimal separator.
void appendGeneral(std::string& out, double value, int digits, char separator);

// Appends a multiplier as the game writes it everywhere, to one decimal: 1.1 -> "x1.1", 2 ->
// "x2.0".
void appendFactor(std::string& out, float factor, char separator);

// Appends the suffix of a power of ten: "" for 0, "K" for 3 ... "d" for 33. Exponents outside
// 0..35 have no suffix letter; they are written in scientific form instead ("e36", "e-3"), so the
// text still states the amount.
void appendExponentSuffix(std::string& out, int exponent);

// Appends mantissa * 10^exponent with three significant digits in the scientific or engineering
// notation: cut toward zero, or rounded (halves to even) when `rounded`; a sign only when
// negative. Returns false, appending nothing, for the letters, for an amount below 1000 and for
// a mantissa that is not finite: those read in the letter form.
bool appendInNotation(std::string& out, float mantissa, int exponent, Notation notation,
                      bool rounded, bool plusSign, char separator);

}  // namespace core
