/*
 * Finds lines as byte ranges of the text, without copying it. breakLines() cuts at line feeds, and
 * wrapParagraph() fills each line with as many words as fit.
 */
#include "engine/sdl/line_break.h"

namespace engine::sdl {
namespace {

size_t skipSpaces(std::string_view text, size_t at, size_t end) {
  while (at < end && text[at] == ' ') ++at;
  return at;
}

size_t trimSpaces(std::string_view text, size_t begin, size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return end;
}

// Breaks one paragraph (no line feeds) between words.
void wrapParagraph(std::string_view text, size_t begin, size_t end, float maxWidth,
                   const MeasureText& measure, std::vector<TextLine>& lines) {
  size_t lineStart = begin;
  while (true) {
    if (measure(text.substr(lineStart, end - lineStart)) <= maxWidth) {
      lines.push_back({lineStart, trimSpaces(text, lineStart, end)});
      return;
    }
    // Take words while they fit; the first word always fits.
    size_t lineEnd = text.find(' ', skipSpaces(text, lineStart, end));
    // find() searches the whole text, so the space it meets may lie in a later paragraph.
    if (lineEnd == std::string_view::npos || lineEnd > end) lineEnd = end;
    while (lineEnd < end) {
      size_t next = text.find(' ', skipSpaces(text, lineEnd, end));
      if (next == std::string_view::npos || next > end) next = end;
      // With 10 per character and maxWidth 80, "aaa bbb ccc" takes "aaa bbb" (70), stops at 110,
      // and the next line starts at byte 8.
      if (measure(text.substr(lineStart, next - lineStart)) > maxWidth) break;
      lineEnd = next;
    }
    lines.push_back({lineStart, trimSpaces(text, lineStart, lineEnd)});
    lineStart = skipSpaces(text, lineEnd, end);
    // Spaces after the last word make no line of their own.
    if (lineStart >= end) return;
  }
}

}  // namespace

std::vector<TextLine> breakLines(std::string_view text, float maxWidth,
                                 const MeasureText& measure) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (true) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    if (maxWidth > 0)
      wrapParagraph(text, begin, end, maxWidth, measure, lines);
    else
      lines.push_back({begin, trimSpaces(text, begin, end)});
    // Text that ends in a line feed goes round once more and gets a final empty line.
    if (end == text.size()) return lines;
    begin = end + 1;
  }
}

}  // namespace engine::sdl
