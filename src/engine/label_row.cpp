#include "engine/label_row.h"

#include <algorithm>
#include <cmath>

#include "engine/components.h"
#include "engine/object.h"

namespace engine {
namespace {

Vec2 BoxOf(const Label& label) {
  return label.object().size;
}

// Whether the label's text at size (in canvas units), drawn at scale, fits its box with room to
// spare, on one line or broken into lines.
bool Fits(TextMetrics& metrics, const Label& label, int size, float scale, bool wrapped) {
  const Vec2 box{BoxOf(label).x * scale, BoxOf(label).y * scale};
  const float room = box.x * (1 - 2 * LabelRow::kSpareShare);
  const int pixels = std::max(1, int(std::lround(float(size) * scale)));
  const TextExtent extent = metrics.measure(label, pixels, wrapped ? room : 0);
  return extent.width <= room && (box.y <= 0 || extent.height <= box.y);
}

// The sizes tried, from the largest down: a step of about 6 %, as the drawer steps a text
// that does not fit.
int NextSmaller(int pixels) {
  return pixels - std::max(1, pixels / 16);
}

}  // namespace

void LabelRow::add(Label& label) {
  labels_.push_back(&label);
  label.row = this;
}

bool LabelRow::changedSinceMeasured() const {
  if (measured_.size() != labels_.size()) return true;
  for (size_t i = 0; i < labels_.size(); ++i)
    if (labels_[i]->text != measured_[i].text || !(BoxOf(*labels_[i]) == measured_[i].box))
      return true;
  return false;
}

int LabelRow::fontSize(TextMetrics& metrics, float scale, float textScale) {
  // Asked for every label drawn, every frame: compared in place, measured only after a change.
  if (&metrics != measuredWith_ || scale != measuredScale_ || textScale != measuredTextScale_ ||
      changedSinceMeasured()) {
    measured_.clear();
    for (const Label* label : labels_) measured_.push_back({label->text, BoxOf(*label)});
    measuredWith_ = &metrics;
    measuredScale_ = scale;
    measuredTextScale_ = textScale;
    size_ = measureSize(metrics, scale, textScale);
  }
  return size_;
}

int LabelRow::measureSize(TextMetrics& metrics, float scale, float textScale) const {
  float aimed = 0;
  for (const Label* label : labels_) aimed = std::max(aimed, label->fontSize * textScale);
  const int largest = int(std::lround(aimed));
  const int smallest = std::max(1, int(std::ceil(aimed * kSmallestShare)));
  const int readable = int(std::ceil(aimed * kReadableShare));
  // Only a caption that no readable size holds on one line may take more lines.
  std::vector<bool> wraps;
  for (const Label* label : labels_)
    wraps.push_back(!label->text.empty() && !Fits(metrics, *label, readable, scale, false));
  for (int pixels = largest; pixels > smallest; pixels = NextSmaller(pixels)) {
    bool all = true;
    for (size_t i = 0; i < labels_.size() && all; ++i)
      all = labels_[i]->text.empty() || Fits(metrics, *labels_[i], pixels, scale, false) ||
            (wraps[i] && Fits(metrics, *labels_[i], pixels, scale, true));
    if (all) return pixels;
  }
  return smallest;
}

}  // namespace engine
