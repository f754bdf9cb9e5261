#include "text/upper_case.h"

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // 0 when the bytes are not a valid sequence
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes the one- or two-byte sequence at text[at]; every letter with a case handled here
// lies below U+0800, so longer sequences are reported invalid and copied through.
Decoded DecodeShort(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2 && at + 1 < text.size() &&
      IsContinuation(static_cast<unsigned char>(text[at + 1])))
    return {static_cast<char32_t>(((lead & 0x1F) << 6) | (text[at + 1] & 0x3F)), 2};
  return {0, 0};
}

// Latin Extended-A pairs capitals and small letters next to each other; which of the two is
// the capital flips at U+0139 and again at U+014A and U+0179.
char32_t UpperLatinExtendedA(char32_t c) {
  if (c == 0x0131) return U'I';              // dotless i
  if (c == 0x017F) return U'S';              // long s
  if (c == 0x0138 || c == 0x0149) return c;  // kra and 'n: no capital form
  const bool capitalIsEven = (c < 0x0139) || (c >= 0x014A && c < 0x0179);
  const bool isEven = c % 2 == 0;
  return isEven == capitalIsEven ? c : c - 1;
}

char32_t UpperCodePoint(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
  if (c == 0x00FF) return 0x0178;
  if (c >= 0x0100 && c <= 0x017F) return UpperLatinExtendedA(c);
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  out += static_cast<char>(0xC0 | (c >> 6));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string ToUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Decoded d = DecodeShort(utf8, at);
    if (d.length == 0) {
      out += utf8[at++];
      continue;
    }
    AppendUtf8(out, UpperCodePoint(d.codePoint));
    at += d.length;
  }
  return out;
}
