#include "engine/bidi_text.h"

#include <algorithm>

namespace engine {
namespace {

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Latin letters, plain and accented (the multiplication and division signs excepted).
bool isLatinLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

bool isLeftToRight(char32_t c) {
  return isDigit(c) || isLatinLetter(c);
}

bool isSign(char32_t c) {
  return c == U'+' || c == U'-' || c == U'\u2212';
}

// Marks that join the parts of a number, a time or a file name: "1.5", "0:20", "a-b/c.txt".
bool isSeparator(char32_t c) {
  return isSign(c) || c == U'.' || c == U',' || c == U':' || c == U'/' || c == U'%';
}

bool leftToRightAt(std::u32string_view text, size_t i) {
  return i < text.size() && isLeftToRight(text[i]);
}

// A run starts at a digit or Latin letter, or at a sign right before a digit ("+20").
bool startsRun(std::u32string_view text, size_t i) {
  return isLeftToRight(text[i]) || (isSign(text[i]) && i + 1 < text.size() && isDigit(text[i + 1]));
}

// Spaces between two Latin words keep the words together as one run, as a left-to-right
// phrase inside a right-to-left sentence reads.
size_t spacesBetweenWords(std::u32string_view text, size_t i) {
  if (i == 0 || !isLatinLetter(text[i - 1])) return 0;
  size_t j = i;
  while (j < text.size() && text[j] == U' ') ++j;
  return j > i && j < text.size() && isLatinLetter(text[j]) ? j - i : 0;
}

// Where the run that starts at begin ends: through digits and letters, separators between
// them, and a percent right after a digit ("20%").
size_t runEnd(std::u32string_view text, size_t begin) {
  size_t i = begin + 1;
  while (i < text.size()) {
    if (isLeftToRight(text[i]) || (isSeparator(text[i]) && leftToRightAt(text, i + 1)) ||
        (text[i] == U'%' && isDigit(text[i - 1])))
      ++i;
    else if (size_t spaces = spacesBetweenWords(text, i))
      i += spaces;
    else
      break;
  }
  return i;
}

}  // namespace

bool isRightToLeftLetter(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool hasRightToLeftLetters(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), isRightToLeftLetter);
}

std::u32string orderForRightToLeft(std::u32string_view text) {
  std::u32string out(text);
  for (size_t i = 0; i < text.size();) {
    if (!startsRun(text, i)) {
      ++i;
      continue;
    }
    const size_t end = runEnd(text, i);
    std::reverse(out.begin() + std::ptrdiff_t(i), out.begin() + std::ptrdiff_t(end));
    i = end;
  }
  return out;
}

}  // namespace engine
