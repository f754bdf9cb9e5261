#pragma once
#include <string>
#include <string_view>

namespace engine {

// Letters written right to left: Arabic and its presentation forms.
bool isRightToLeftLetter(char32_t c);
bool hasRightToLeftLetters(std::u32string_view text);

// The text in the order a right-to-left layout needs to show it as it reads. A right-to-left
// layout reverses the whole text, so each left-to-right run (digits and Latin words, with the
// signs, separators and percent that belong to them) is reversed here in advance and comes out
// in its own order again, while the runs follow one another from right to left. Spaces and
// other marks between runs stay where they are.
std::u32string orderForRightToLeft(std::u32string_view text);

}  // namespace engine
