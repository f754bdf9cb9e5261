/*
 * Converts between UTF-8 bytes and code points, and finds lengths and offsets in code points.
 * Decoding, counting and offset lookup all step through the text with next(), so they agree on how
 * malformed input is counted.
 */
#include "engine/sdl/utf8.h"

namespace engine::sdl {
namespace {

// The length of the sequence that starts with this byte, or 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xe0) == 0xc0) return 2;
  if ((lead & 0xf0) == 0xe0) return 3;
  if ((lead & 0xf8) == 0xf0) return 4;
  return 0;
}

// Decodes the code point at i and moves i past it.
char32_t next(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const int n = sequenceLength(lead);
  // A sequence cut off by the end of the text costs one byte, not the rest: a final E2 82 gives
  // two U+FFFD.
  if (n == 0 || i + size_t(n) > text.size()) {
    ++i;
    return U'\uFFFD';
  }
  if (n == 1) {
    ++i;
    return lead;
  }
  // The mask keeps the lead's payload bits: for E2 82 AC, n is 3 and the mask 0x0f, so c goes 0x2,
  // 0x82, 0x20AC.
  char32_t c = lead & (0x7f >> n);
  for (int k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(text[i + size_t(k)]);
    if ((b & 0xc0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    c = c << 6 | (b & 0x3f);
  }
  i += size_t(n);
  return c;
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
  return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) {
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    constexpr unsigned char kLeadBits[] = {0, 0, 0xc0, 0xe0, 0xf0};
    const int n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    // For U+20AC, n is 3: the lead is 0xe0 | 2, then the loop adds 82 and AC.
    out += char(kLeadBits[n] | (c >> (6 * (n - 1))));
    for (int k = n - 2; k >= 0; --k) out += char(0x80 | ((c >> (6 * k)) & 0x3f));
  }
  return out;
}

size_t utf8Offset(std::string_view text, size_t codePoints) {
  size_t i = 0;
  for (size_t n = 0; n < codePoints && i < text.size(); ++n) next(text, i);
  return i;
}

size_t utf8Length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n) next(text, i);
  return n;
}

}  // namespace engine::sdl
