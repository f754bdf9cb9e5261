#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Label;

// How much room a text takes once laid out, in the pixels of the size it is set at.
struct TextExtent {
  float width = 0, height = 0;
};

// Measures text the way the platform draws it (fonts are the backend's).
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The label's text set at pixels, broken between words into lines no wider than wrapWidth
  // (0: only at its line feeds).
  virtual TextExtent measure(const Label& label, int pixels, float wrapWidth) = 0;
};

// Labels that belong together, such as the captions of a row of buttons: they are all drawn
// at one size, the largest at which every one of them fits its own box with a little room to
// spare. A caption stays on one line unless no readable size would hold it there; only such
// a caption is broken into lines. The labels' own font sizes are what the row aims for.
class LabelRow : public Component {
 public:
  // Below this share of the size aimed for, a caption counts as too small to read on one line.
  static constexpr float kReadableShare = 0.65f;
  // The row never goes below this share (the drawer shrinks whatever still does not fit).
  static constexpr float kSmallestShare = 0.4f;
  // The room kept free on each side of a text, as a share of its box's width.
  static constexpr float kSpareShare = 0.03f;

  void add(Label& label);
  const std::vector<Label*>& labels() const { return labels_; }
  // The one font size of the row, in canvas units, for text drawn at scale pixels per canvas
  // unit (small text is set relatively wider, so the fit is measured as it is drawn); measured
  // again when a text, a box or the scale changed. The labels' own sizes count textScale times.
  int fontSize(TextMetrics& metrics, float scale = 1, float textScale = 1);

 private:
  struct Measured {
    std::string text;
    Vec2 box;
  };
  bool changedSinceMeasured() const;
  int measureSize(TextMetrics& metrics, float scale, float textScale) const;

  std::vector<Label*> labels_;
  std::vector<Measured> measured_;
  const TextMetrics* measuredWith_ = nullptr;
  float measuredScale_ = 0, measuredTextScale_ = 0;
  int size_ = 0;
};

}  // namespace engine
