#include "engine/components.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void Image::setNativeSize() {
  object().size = sprite.nativeSize();
}

void ScrollView::scrollBy(float dy) {
  if (!content) return;
  content->localPosition.y = std::clamp(content->localPosition.y + dy, minY, maxY);
}

}  // namespace engine
