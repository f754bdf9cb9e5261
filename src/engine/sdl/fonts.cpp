#include "engine/sdl/fonts.h"

#include <initializer_list>
#include <string>

#include "engine/log.h"
#include "engine/program_folder.h"
#include "engine/sdl/bidi_lines.h"
#include "engine/sdl/utf8.h"
#include "engine/utf8_path.h"

namespace engine::sdl {
namespace {

// A font bundled in the "fonts" folder beside the program (the Windows version's), else where
// Debian (and a few other systems) keep the font files, in order of preference.
std::filesystem::path findFile(std::initializer_list<const char*> candidates) {
  std::error_code ignored;
  const std::filesystem::path bundled = os::ProgramFolder() / "fonts";
  for (const char* c : candidates) {
    const auto beside = bundled / std::filesystem::path(c).filename();
    if (std::filesystem::is_regular_file(beside, ignored)) return beside;
  }
  for (const char* c : candidates)
    if (std::filesystem::is_regular_file(c, ignored)) return c;
  return {};
}

// HarfBuzz shapes Arabic only when told its script and direction; every other text keeps the
// default (left to right, script guessed from the letters). HarfBuzz lays the whole text out
// right to left then, so the caller hands it each line in orderForRightToLeft.
void SetShaping(TTF_Font* font, std::string_view utf8) {
  const bool arabic = readsRightToLeft(utf8);
  TTF_SetFontDirection(font, arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, arabic ? "Arab" : "Zzzz");
}

}  // namespace

Fonts::Fonts(Log& log) : log_(log) {
  paths_[size_t(Face::Regular)] = findFile(
      {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
       "/usr/share/fonts/TTF/Comfortaa-Regular.ttf",
       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"});
  paths_[size_t(Face::Bold)] = findFile({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                         "/usr/share/fonts/TTF/Comfortaa-Bold.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"});
  paths_[size_t(Face::FallbackRegular)] = findFile(
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"});
  paths_[size_t(Face::FallbackBold)] =
      findFile({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"});
  paths_[size_t(Face::Emoji)] = findFile({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                          "/usr/share/fonts/noto/NotoColorEmoji.ttf"});
  if (!has(Face::Regular)) log_.warning("no text font found: labels stay empty");
  if (!has(Face::Emoji)) log_.warning("no colour emoji font found: pictures lack their emoji");
}

TTF_Font* Fonts::open(Face face, int pixels, int outline) {
  if (!has(face) || pixels <= 0) return nullptr;
  const std::array<int, 3> key{int(face), pixels, outline};
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  const std::string path = Utf8Of(paths_[size_t(face)]);
  FontHandle font(TTF_OpenFont(path.c_str(), pixels));
  if (!font) {
    log_.warning("cannot open font " + path + ": " + TTF_GetError());
    paths_[size_t(face)].clear();
    return nullptr;
  }
  TTF_SetFontOutline(font.get(), outline);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return open_.emplace(key, std::move(font)).first->second.get();
}

bool Fonts::covers(TTF_Font* font, std::string_view utf8) const {
  // Spaces and control characters such as line feeds need no glyph, so they never force the
  // fallback.
  for (char32_t c : decodeUtf8(utf8))
    if (c > ' ' && !TTF_GlyphIsProvided32(font, c)) return false;
  return true;
}

TTF_Font* Fonts::text(std::string_view utf8, int pixels, bool bold, int outline, bool plain) {
  TTF_Font* primary = plain ? nullptr : open(bold ? Face::Bold : Face::Regular, pixels, outline);
  TTF_Font* chosen = primary;
  if (!primary || !covers(primary, utf8)) {
    // If the fallback is missing too, the main face stays chosen and the text is drawn with gaps
    // in its characters; null is left for when neither opens.
    TTF_Font* fallback = open(bold ? Face::FallbackBold : Face::FallbackRegular, pixels, outline);
    if (fallback) chosen = fallback;
  }
  if (chosen) SetShaping(chosen, utf8);
  return chosen;
}

TTF_Font* Fonts::emoji() {
  return open(Face::Emoji, kEmojiPixels, 0);
}

}  // namespace engine::sdl
