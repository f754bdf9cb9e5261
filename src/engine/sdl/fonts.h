#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string_view>

#include "engine/sdl/handles.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// The fonts the game draws with, found at run time among the system's fonts (none ships
// with the game): a friendly rounded face for text, a plain face with wider coverage for
// characters the first lacks, and the colour emoji font for pictures.
class Fonts {
 public:
  enum class Face { Regular, Bold, FallbackRegular, FallbackBold, Emoji, Count };

  explicit Fonts(Log& log);

  bool has(Face face) const { return !paths_[size_t(face)].empty(); }
  // A text face at a size in pixels, with an outline of that many pixels (0 = none). Null
  // when no file of the face was found. Text whose characters the face lacks gets the
  // fallback face (DejaVu, which also has the Arabic letters). The face is set up to shape
  // this text: Arabic right to left with its joined forms.
  TTF_Font* text(std::string_view utf8, int pixels, bool bold, int outline = 0, bool plain = false);
  // The emoji font at its only size (a bitmap font); null when missing.
  TTF_Font* emoji();
  // The size in pixels at which the emoji font draws.
  static constexpr int kEmojiPixels = 109;

 private:
  TTF_Font* open(Face face, int pixels, int outline);
  bool covers(TTF_Font* font, std::string_view utf8) const;

  Log& log_;
  std::array<std::filesystem::path, size_t(Face::Count)> paths_;
  std::map<std::array<int, 3>, FontHandle> open_;
};

}  // namespace engine::sdl
