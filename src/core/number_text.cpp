#include "core/number_text.h"

#include <array>
#include <charconv>
#include <climits>

#include "core/defines.h"

namespace core {
namespace {

constexpr std::array<uint64_t, 19> kPowersOfTen = [] {
  std::array<uint64_t, 19> powers{};
  uint64_t p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

uint64_t magnitude(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

void appendUnsigned(std::string& out, uint64_t value) {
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

}  // namespace

int truncToInt(float value) {
  if (value != value) return 0;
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
  while (fraction % 10 == 0) {
    fraction /= 10;
    --width;
  }
  out += separator;
  appendPadded(out, fraction, width);
}

void appendGeneral(std::string& out, double value, int digits, char separator) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  for (char* c = text; c != result.ptr; ++c)
    if (*c == '.') *c = separator;
  out.append(text, result.ptr);
}

void appendExponentSuffix(std::string& out, int exponent) {
  constexpr int kLettered = static_cast<int>(Defines::strCompactShort.size()) * 3;
  if (exponent >= 0 && exponent < kLettered) {
    out += Defines::strCompactShort[static_cast<size_t>(exponent / 3)];
    return;
  }
  out += 'e';
  appendInt(out, exponent);
}

}  // namespace core
