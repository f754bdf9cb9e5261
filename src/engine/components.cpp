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

void ScrollIntoView(Object& o) {
  for (Object* view = o.parent(); view; view = view->parent()) {
    auto* scroll = view->get<ScrollView>();
    if (!scroll) continue;
    const float half = view->size.y * view->worldScale().y / 2;
    const float dy = o.worldPosition().y - view->worldPosition().y;
    if (dy > half - o.size.y / 2 || dy < o.size.y / 2 - half) scroll->scrollBy(-dy);
    return;
  }
}

}  // namespace engine
