/*
 * Converts UTF-8 to code points for the engine's direction and ordering functions, and the ordered
 * line back to UTF-8.
 */
#include "engine/sdl/bidi_lines.h"

#include <vector>

#include "engine/bidi_text.h"
#include "engine/sdl/utf8.h"

namespace engine::sdl {
namespace {

// The view borrows the vector, here a temporary that lives until the calling expression ends.
std::u32string_view viewOf(const std::vector<char32_t>& codePoints) {
  return {codePoints.data(), codePoints.size()};
}

}  // namespace

bool readsRightToLeft(std::string_view utf8) {
  return hasRightToLeftLetters(viewOf(decodeUtf8(utf8)));
}

std::string rightToLeftLine(std::string_view utf8) {
  return encodeUtf8(orderForRightToLeft(viewOf(decodeUtf8(utf8))));
}

}  // namespace engine::sdl
