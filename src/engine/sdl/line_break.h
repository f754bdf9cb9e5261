#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::sdl {

// One line of a text block: a byte range of the text, without the spaces at its break.
struct TextLine {
  size_t begin = 0, end = 0;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

using MeasureText = std::function<float(std::string_view)>;

// Splits text into lines at its line feeds and, when maxWidth > 0, between words so that no
// line is wider than maxWidth. A word wider than maxWidth gets a line of its own.
std::vector<TextLine> breakLines(std::string_view text, float maxWidth, const MeasureText& measure);

}  // namespace engine::sdl
