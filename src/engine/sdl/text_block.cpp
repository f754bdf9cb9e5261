#include "engine/sdl/text_block.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/sdl/line_break.h"
#include "engine/sdl/surfaces.h"
#include "engine/sdl/utf8.h"

namespace engine::sdl {
namespace {

int widthOf(TTF_Font* font, std::string_view text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

Canvas renderLine(TTF_Font* font, std::string_view text, SDL_Color color) {
  SurfaceHandle surface(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), color));
  return canvasOf(surface.get());
}

}  // namespace

Canvas renderTextBlock(Fonts& fonts, const TextStyle& style) {
  const std::string_view text = style.text;
  const size_t visibleEnd =
      style.visibleCharacters < 0 ? text.size() : utf8Offset(text, size_t(style.visibleCharacters));
  if (visibleEnd == 0 || style.pixels <= 0) return {};
  TTF_Font* font = fonts.text(text, style.pixels, style.bold);
  if (!font) return {};
  const int outline = style.outline ? std::max(1, int(std::lround(style.pixels / 14.0))) : 0;
  TTF_Font* outlined = outline ? fonts.text(text, style.pixels, style.bold, outline) : nullptr;

  const auto lines = breakLines(text, style.wrapWidth,
                                [font](std::string_view s) { return float(widthOf(font, s)); });
  std::vector<int> widths;
  for (const TextLine& line : lines)
    widths.push_back(widthOf(font, text.substr(line.begin, line.end - line.begin)));
  const int lineSkip = TTF_FontLineSkip(font);
  const int blockWidth = *std::max_element(widths.begin(), widths.end()) + 2 * outline;
  const int blockHeight = int(lines.size() - 1) * lineSkip + TTF_FontHeight(font) + 2 * outline;
  Canvas block(blockWidth, blockHeight);

  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t end = std::min(lines[i].end, visibleEnd);
    if (end <= lines[i].begin) continue;
    const std::string_view shown = text.substr(lines[i].begin, end - lines[i].begin);
    float x = float(outline);
    if (style.align == Label::Align::Center) x = float(blockWidth - widths[i]) / 2;
    if (style.align == Label::Align::Right) x = float(blockWidth - outline - widths[i]);
    const float y = float(outline + int(i) * lineSkip);
    if (outlined) {
      const Canvas edge = renderLine(outlined, shown, {0, 0, 0, 255});
      block.drawCanvas(edge, x - float(outline), y - float(outline), float(edge.width()),
                       float(edge.height()), false, {0.1f, 0.08f, 0.12f, 0.85f});
    }
    const Canvas glyphs = renderLine(font, shown, {255, 255, 255, 255});
    block.drawCanvas(glyphs, x, y, float(glyphs.width()), float(glyphs.height()), false);
  }
  return block;
}

}  // namespace engine::sdl
