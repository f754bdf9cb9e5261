#include "core/float_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace core {
namespace {

struct Decimal {
  char digits[12];  // without leading or trailing zeros; at most 9 for a float
  int count;
  int exponent;  // of the first digit
};

// The decimal of `precision` digits printf rounds value to, moved by `step` units in its last
// digit (to try the neighbours of the rounded one).
Decimal roundedDecimal(float value, int precision, int step) {
  char text[kFloatTextSize];
  std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
  Decimal d{};
  const char* e = std::strchr(text, 'e');
  d.exponent = std::atoi(e + 1);
  for (const char* c = text; c != e; ++c)
    if (*c >= '0' && *c <= '9') d.digits[d.count++] = *c;
  for (int i = d.count - 1; step != 0 && i >= 0; --i) {  // add step (+1 or -1) to the digits
    const int digit = d.digits[i] - '0' + step;
    step = digit < 0 ? -1 : digit > 9 ? 1 : 0;
    d.digits[i] = static_cast<char>('0' + (digit + 10) % 10);
  }
  if (step > 0) {  // 9.99 + 1 unit = 10.0
    std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
    d.digits[0] = '1';
    ++d.exponent;
  }
  if (d.digits[0] == '0') {  // 1.00 - 1 unit = 0.99: one digit fewer at this exponent
    std::memmove(d.digits, d.digits + 1, static_cast<size_t>(--d.count));
    d.digits[d.count++] = '9';
    --d.exponent;
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

float valueOf(const Decimal& d) {
  char text[kFloatTextSize];
  std::snprintf(text, sizeof text, "%.*se%d", d.count, d.digits, d.exponent - d.count + 1);
  return std::strtof(text, nullptr);
}

// The shortest decimal that reads back as value. printf's rounding is the nearest one of its
// length (ties to even, as the standard library chooses); when that one misses, the upper
// neighbour still may not (the values just below a power of two lie closer together), while the
// lower one then misses as well.
Decimal shortestDecimal(float value) {
  for (int precision = 1;; ++precision) {
    for (int step : {0, 1, -1}) {
      const Decimal d = roundedDecimal(value, precision, step);
      if (valueOf(d) == value) return d;
    }
  }
}

char* append(char* out, const char* text, int count) {
  std::memcpy(out, text, static_cast<size_t>(count));
  return out + count;
}

char* appendZeros(char* out, int count) {
  for (; count > 0; --count) *out++ = '0';
  return out;
}

int exponentFormLength(const Decimal& d) {
  const int e = std::abs(d.exponent);
  return d.count + (d.count > 1) + 2 + (e >= 100 ? 3 : 2);
}

int plainFormLength(const Decimal& d) {
  if (d.exponent < 0) return 1 + 1 + (-d.exponent - 1) + d.count;
  return d.count > d.exponent + 1 ? d.count + 1 : d.exponent + 1;
}

char* writeExponentForm(char* out, const Decimal& d) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = append(out, d.digits + 1, d.count - 1);
  }
  return out + std::snprintf(out, 8, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

char* writePlainForm(char* out, const Decimal& d, float magnitude) {
  if (d.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = appendZeros(out, -d.exponent - 1);
    return append(out, d.digits, d.count);
  }
  if (d.count > d.exponent + 1) {
    out = append(out, d.digits, d.exponent + 1);
    *out++ = '.';
    return append(out, d.digits + d.exponent + 1, d.count - d.exponent - 1);
  }
  // A whole number is written with all its digits, as printf's %f writes it.
  return out + std::snprintf(out, kFloatTextSize, "%.0f", static_cast<double>(magnitude));
}

}  // namespace

char* FormatShortestPortable(char* first, float value) {
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  const float magnitude = std::fabs(value);
  if (magnitude == 0) {
    *out++ = '0';
    return out;
  }
  const Decimal d = shortestDecimal(magnitude);
  if (plainFormLength(d) <= exponentFormLength(d)) return writePlainForm(out, d, magnitude);
  return writeExponentForm(out, d);
}

char* FormatShortestScientificPortable(char* first, float value) {
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  const float magnitude = std::fabs(value);
  if (magnitude == 0) return append(out, "0e+00", 5);
  return writeExponentForm(out, shortestDecimal(magnitude));
}

char* FormatGeneralPortable(char* first, double value, int digits) {
  return first + std::snprintf(first, kFloatTextSize, "%.*g", digits, value);
}

bool ParseDecimalPortable(std::string_view text, double& out) {
  // strtod also takes what from_chars refuses: leading space, a plus sign, hexadecimal.
  if (text.empty() || text.size() >= kFloatTextSize * 4) return false;
  const size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  const char lead = text[start];
  if (!(std::isdigit(static_cast<unsigned char>(lead)) || lead == '.' || lead == 'i' ||
        lead == 'I' || lead == 'n' || lead == 'N'))
    return false;
  if (text.size() > start + 1 && lead == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X'))
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = parsed;
  return true;
}

#if defined(__cpp_lib_to_chars)

char* FormatShortest(char* first, float value) {
  return std::to_chars(first, first + kFloatTextSize, value).ptr;
}

char* FormatShortestScientific(char* first, float value) {
  return std::to_chars(first, first + kFloatTextSize, value, std::chars_format::scientific).ptr;
}

char* FormatGeneral(char* first, double value, int digits) {
  return std::to_chars(first, first + kFloatTextSize, value, std::chars_format::general, digits)
      .ptr;
}

bool ParseDecimal(std::string_view text, double& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

#else

char* FormatShortest(char* first, float value) {
  return FormatShortestPortable(first, value);
}

char* FormatShortestScientific(char* first, float value) {
  return FormatShortestScientificPortable(first, value);
}

char* FormatGeneral(char* first, double value, int digits) {
  return FormatGeneralPortable(first, value, digits);
}

bool ParseDecimal(std::string_view text, double& out) {
  return ParseDecimalPortable(text, out);
}

#endif

}  // namespace core
