/*
 * Builds number texts by appending digits to the caller's string, mostly from integers. For the
 * scientific and engineering notations a float is first turned into its shortest decimal digits,
 * these are cut or rounded to a three-digit integer, and appendFixedPoint then places the
 * separator.
 */
#include "core/number_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/defines.h"
#include "core/float_text.h"

namespace core {
namespace {

// Holds 10^0 to 10^18, which is why decimals may not exceed 18. The last multiplication gives
// 10^19, still within uint64_t.
constexpr std::array<uint64_t, 19> kPowersOfTen = [] {
  std::array<uint64_t, 19> powers{};
  uint64_t p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

// Negates in unsigned arithmetic, because the magnitude of INT64_MIN, 2^63, does not fit int64_t.
uint64_t magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

void appendUnsigned(std::string& out, uint64_t value) {
  // Twenty characters are enough for the largest uint64_t, 18446744073709551615. The digits are
  // filled from the back, and the do loop makes 0 give one digit.
  char digits[20];
  char* const end = digits + sizeof digits;
  char* first = end;
  do {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  out.append(first, end);
}

// Appends `value` as exactly `width` digits, with leading zeros.
void appendPadded(std::string& out, uint64_t value, int width) {
  char digits[20];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<size_t>(width));
}

constexpr int kSignificantDigits = 3;
constexpr int kShownUnit = 1000;  // 10^kSignificantDigits

// The shortest decimal digits that read back as the positive finite `value`, and the power of
// ten of the first of them: 1234.5f gives "12345" and 3. Platform independent.
int shortestDigits(float value, std::array<char, 16>& digits, int& count) {
  std::array<char, kFloatTextSize> text{};
  const char* const end = FormatShortestScientific(text.data(), value);
  const char* c = text.data();
  count = 0;
  for (; c != end && *c != 'e'; ++c)
    if (*c != '.' && count < static_cast<int>(digits.size()))
      digits[static_cast<size_t>(count++)] = *c;
  // The text has the form "1.2345e+03". The plus must be skipped because std::from_chars does not
  // accept one; a minus is left for it to read.
  if (c != end) ++c;
  if (c != end && *c == '+') ++c;
  int power = 0;
  std::from_chars(c, end, power);
  return power;
}

// The first three of `count` digits as a number 100..999, rounded on the rest when asked.
// Returns 1000 when rounding carries into a fourth digit.
int leadingDigits(const std::array<char, 16>& digits, int count, bool rounded) {
  int lead = 0;
  for (int i = 0; i < kSignificantDigits; ++i)
    lead = lead * 10 + (i < count ? digits[static_cast<size_t>(i)] - '0' : 0);
  // Digits missing from a short form count as zeros, so "15" leads with 150 and needs no rounding.
  if (!rounded || count <= kSignificantDigits) return lead;
  const char next = digits[kSignificantDigits];
  bool restAfterNext = false;
  for (int i = kSignificantDigits + 1; i < count; ++i)
    restAfterNext = restAfterNext || digits[static_cast<size_t>(i)] != '0';
  // An exact half goes to the even neighbour: "1235" gives 124 and "1245" stays 124, but "12451"
  // gives 125.
  if (next > '5' || (next == '5' && (restAfterNext || lead % 2 == 1))) ++lead;
  return lead;
}

}  // namespace

int truncToInt(float value) {
  if (value != value) return 0;
  // INT_MAX has no exact float, so the limit is 2^31 itself; casting a float from there on would
  // be undefined.
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

void appendInt(std::string& out, int64_t value) {
  if (value < 0) out += '-';
  appendUnsigned(out, magnitude(value));
}

void appendFixedPoint(std::string& out, int64_t scaled, int decimals, char separator) {
  if (scaled < 0) out += '-';
  const uint64_t unit = kPowersOfTen[static_cast<size_t>(decimals)];
  const uint64_t mag = magnitude(scaled);
  appendUnsigned(out, mag / unit);
  uint64_t fraction = mag % unit;
  if (fraction == 0) return;
  int width = decimals;
  // The fraction is not 0 here, so the loop ends. Width shrinks with each zero dropped to keep the
  // leading ones: (1050, 3) leaves fraction 5 with width 2, giving "1.05".
  while (fraction % 10 == 0) {
    fraction /= 10;
    --width;
  }
  out += separator;
  appendPadded(out, fraction, width);
}

void appendFactor(std::string& out, float factor, char separator) {
  // Rounds to whole tenths, halves away from zero: 1.25 becomes 13 and reads "x1.3".
  const int64_t tenths = std::llround(double(factor) * 10);
  out += 'x';
  appendInt(out, tenths / 10);
  out += separator;
  appendInt(out, tenths % 10);
}

void appendGeneral(std::string& out, double value, int digits, char separator) {
  char text[kFloatTextSize];
  char* const end = FormatGeneral(text, value, digits);
  for (char* c = text; c != end; ++c)
    if (*c == '.') *c = separator;
  out.append(text, end);
}

void appendExponentSuffix(std::string& out, int exponent) {
  // Each letter covers three exponents, so 4 gets the same one as 3.
  constexpr int kLettered = static_cast<int>(Defines::strCompactShort.size()) * 3;
  if (exponent >= 0 && exponent < kLettered) {
    out += Defines::strCompactShort[static_cast<size_t>(exponent / 3)];
    return;
  }
  out += 'e';
  appendInt(out, exponent);
}

bool appendInNotation(std::string& out, float mantissa, int exponent, Notation notation,
                      bool rounded, bool plusSign, char separator) {
  if (notation == Notation::Letters || !std::isfinite(mantissa) || mantissa == 0) return false;
  std::array<char, 16> digits{};
  int count = 0;
  // The power of ten of the amount's first digit: 12.3 at exponent 15 gives 1 + 15 = 16. The sum
  // is made in 64 bits so that an extreme exponent cannot overflow.
  int64_t power = shortestDigits(std::fabs(mantissa), digits, count) + int64_t{exponent};
  if (power < kSignificantDigits) return false;
  int lead = leadingDigits(digits, count, rounded);
  // 9.996 rounds to 1000, which becomes 100 with the power one higher.
  if (lead == kShownUnit) {
    lead /= 10;
    ++power;
  }
  // Engineering keeps one to three digits before the point, so the exponent steps by three.
  const int64_t shift = notation == Notation::Engineering ? power % 3 : 0;
  if (mantissa < 0)
    out += '-';
  else if (plusSign)
    out += '+';
  // For power 16 in engineering the shift is 1, so 123 is written with one decimal and exponent
  // 15: "12.3e15".
  appendFixedPoint(out, lead, kSignificantDigits - 1 - static_cast<int>(shift), separator);
  out += 'e';
  appendInt(out, power - shift);
  return true;
}

}  // namespace core
