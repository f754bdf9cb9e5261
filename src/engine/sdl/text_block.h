#pragma once
#include <string_view>

#include "engine/components.h"
#include "engine/label_row.h"
#include "engine/sdl/canvas.h"

namespace engine::sdl {

class Fonts;

struct TextStyle {
  std::string_view text;
  int pixels = 0;       // font size
  float wrapWidth = 0;  // in pixels; 0 keeps each paragraph on one line
  float boxHeight = 0;  // in pixels; 0 for no limit
  Label::Align align = Label::Align::Center;
  bool bold = false;
  bool outline = false;
  int visibleCharacters = -1;  // negative: all
  bool plain = false;          // the plain face instead of the game font
};

// Lays text out as a block of lines and paints it white (with a dark outline when asked), so
// one picture serves any colour by tinting. Lines are broken on the whole text, so a text
// being typed out character by character never jumps between lines. Text wider than wrapWidth
// or taller than boxHeight is set in a smaller font that fits. Empty when nothing shows or no
// font is available.
Canvas renderTextBlock(Fonts& fonts, const TextStyle& style);

// The size of the block renderTextBlock lays out at the style's own size, before any fitting
// to a box; nothing when no font is available.
TextExtent measureTextBlock(Fonts& fonts, const TextStyle& style);

// The text metrics of the fonts the drawer paints with.
class FontMetrics : public TextMetrics {
 public:
  explicit FontMetrics(Fonts& fonts) : fonts_(fonts) {}
  TextExtent measure(const Label& label, int pixels, float wrapWidth) override;

 private:
  Fonts& fonts_;
};

}  // namespace engine::sdl
