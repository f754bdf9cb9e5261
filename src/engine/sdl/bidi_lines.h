#pragma once
#include <string>
#include <string_view>

namespace engine::sdl {

// Whether a text holds letters written right to left; the fonts shape such a text right to left.
bool readsRightToLeft(std::string_view utf8);

// A line of a text shaped right to left, in the order the shaper needs to show it as it reads:
// numbers and Latin words keep their own order (engine::orderForRightToLeft).
std::string rightToLeftLine(std::string_view utf8);

}  // namespace engine::sdl
