#include "engine/sdl/text_block.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl/bidi_lines.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/line_break.h"
#include "engine/sdl/surfaces.h"
#include "engine/sdl/utf8.h"

namespace engine::sdl {
namespace {

// A text fitted into its box is set no smaller than this share of its own size; below it the
// drawer shrinks the picture instead.
constexpr float kSmallestFittedShare = 0.4f;

// A line as the font shapes it: a text with Arabic letters is shaped right to left as a whole,
// so each of its lines needs its numbers and Latin words turned in advance. Measuring and
// drawing both take this form, so the widths match what is drawn.
std::string shapingOrder(std::string_view line, bool rightToLeft) {
  return rightToLeft ? rightToLeftLine(line) : std::string(line);
}

int widthOf(TTF_Font* font, std::string_view text, bool rightToLeft) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, shapingOrder(text, rightToLeft).c_str(), &w, &h) != 0)
    return 0;
  return w;
}

Canvas renderLine(TTF_Font* font, std::string_view text, bool rightToLeft, SDL_Color color) {
  SurfaceHandle surface(
      TTF_RenderUTF8_Blended(font, shapingOrder(text, rightToLeft).c_str(), color));
  return canvasOf(surface.get());
}

// The text broken into lines at one font size, with the size of the whole block.
struct Layout {
  TTF_Font* font = nullptr;
  int pixels = 0, outline = 0;
  bool rightToLeft = false;
  std::vector<TextLine> lines;
  std::vector<int> widths;
  int width = 0, height = 0;
};

Layout layOut(Fonts& fonts, const TextStyle& style, int pixels) {
  Layout layout;
  layout.font = fonts.text(style.text, pixels, style.bold, 0, style.plain);
  if (!layout.font) return layout;
  TTF_Font* font = layout.font;
  layout.pixels = pixels;
  const bool rightToLeft = layout.rightToLeft = readsRightToLeft(style.text);
  // A thin rim: a heavier one makes up half the ink of a small white caption, which then
  // reads dark.
  layout.outline = style.outline ? std::max(1, int(std::lround(pixels / 20.0))) : 0;
  layout.lines = breakLines(style.text, style.wrapWidth, [font, rightToLeft](std::string_view s) {
    return float(widthOf(font, s, rightToLeft));
  });
  for (const TextLine& line : layout.lines)
    layout.widths.push_back(
        widthOf(font, style.text.substr(line.begin, line.end - line.begin), rightToLeft));
  layout.width = *std::max_element(layout.widths.begin(), layout.widths.end()) + 2 * layout.outline;
  layout.height = int(layout.lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font) +
                  2 * layout.outline;
  return layout;
}

// A limit of zero or less is no limit. The width includes the outline though lines are broken
// without it, so a 198-pixel line with outline 2 does not fit a wrap width of 200.
bool fitsBox(const Layout& layout, const TextStyle& style) {
  return (style.wrapWidth <= 0 || float(layout.width) <= style.wrapWidth) &&
         (style.boxHeight <= 0 || float(layout.height) <= style.boxHeight);
}

// The layout at the largest size that fits the box, stepping down from the style's own size:
// a long translation gets a smaller font with fewer lines rather than being squeezed whole.
Layout fittedLayout(Fonts& fonts, const TextStyle& style) {
  const int smallest = std::max(1, int(std::ceil(style.pixels * kSmallestFittedShare)));
  // Sizes drop by a sixteenth, at least by one, and stop exactly at the smallest, so the loop
  // ends. From 32 it tries 30, 29, 28 and so on down to 13, whose layout is returned even if it
  // does not fit.
  for (int pixels = style.pixels;; pixels = std::max(smallest, pixels - std::max(1, pixels / 16))) {
    Layout layout = layOut(fonts, style, pixels);
    if (!layout.font || pixels == smallest || fitsBox(layout, style)) return layout;
  }
}

}  // namespace

TextExtent measureTextBlock(Fonts& fonts, const TextStyle& style) {
  if (style.text.empty() || style.pixels <= 0) return {};
  const Layout layout = layOut(fonts, style, style.pixels);
  if (!layout.font) return {};
  return {float(layout.width), float(layout.height)};
}

TextExtent FontMetrics::measure(const Label& label, int pixels, float wrapWidth) {
  TextStyle style;
  style.text = label.text;
  style.pixels = pixels;
  style.wrapWidth = wrapWidth;
  style.bold = label.bold;
  style.outline = label.outline;
  style.plain = label.plain;
  return measureTextBlock(fonts_, style);
}

Canvas renderTextBlock(Fonts& fonts, const TextStyle& style) {
  const std::string_view text = style.text;
  const size_t visibleEnd =
      style.visibleCharacters < 0 ? text.size() : utf8Offset(text, size_t(style.visibleCharacters));
  if (visibleEnd == 0 || style.pixels <= 0) return {};
  const Layout layout = fittedLayout(fonts, style);
  if (!layout.font) return {};
  const int outline = layout.outline;
  TTF_Font* outlined =
      outline ? fonts.text(text, layout.pixels, style.bold, outline, style.plain) : nullptr;
  Canvas block(layout.width, layout.height);

  const int lineSkip = TTF_FontLineSkip(layout.font);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    const size_t end = std::min(line.end, visibleEnd);
    if (end <= line.begin) continue;
    const std::string_view shown = text.substr(line.begin, end - line.begin);
    float x = float(outline);
    if (style.align == Label::Align::Center) x = float(layout.width - layout.widths[i]) / 2;
    if (style.align == Label::Align::Right) x = float(layout.width - outline - layout.widths[i]);
    const float y = float(outline + int(i) * lineSkip);
    if (outlined) {
      const Canvas edge = renderLine(outlined, shown, layout.rightToLeft, {0, 0, 0, 255});
      block.drawCanvas(edge, x - float(outline), y - float(outline), float(edge.width()),
                       float(edge.height()), false, {0.1f, 0.08f, 0.12f, 0.85f});
    }
    const Canvas glyphs = renderLine(layout.font, shown, layout.rightToLeft, {255, 255, 255, 255});
    block.drawCanvas(glyphs, x, y, float(glyphs.width()), float(glyphs.height()), false);
  }
  return block;
}

}  // namespace engine::sdl
