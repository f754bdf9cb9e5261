#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The code points of a UTF-8 text; a malformed byte counts as one U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
// The byte offset at which the code point with the given index starts (the text's length
// when the text has fewer).
size_t utf8Offset(std::string_view text, size_t codePoints);
size_t utf8Length(std::string_view text);

}  // namespace engine::sdl
