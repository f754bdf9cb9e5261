/*
 * Gathers changed rectangles into a short list whose members stay apart, which add keeps up on
 * every call and which cuts and pixels rely on.
 */
#include "engine/sdl/changed_areas.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// With a margin of 16, a gap of 15 pixels counts as overlap and a gap of 16 does not.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b, int margin) {
  return a.x < b.x + b.w + margin && b.x < a.x + a.w + margin && a.y < b.y + b.h + margin &&
         b.y < a.y + a.h + margin;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void ChangedAreas::add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect merged = rect;
  // Merging can bring the bounds near areas passed before: look again until none is near.
  for (bool again = true; again;) {
    again = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it)
      if (Overlap(*it, merged, kNear)) {
        SDL_UnionRect(&*it, &merged, &merged);
        // Erasing invalidates the iterator, so the scan restarts; each merge removes one
        // rectangle, so the loop ends.
        rects_.erase(it);
        again = true;
        break;
      }
  }
  rects_.push_back(merged);
  // A thirteenth rectangle collapses the list into its single bounding box.
  if (rects_.size() > kMostRects) {
    SDL_Rect all = rects_.front();
    for (const SDL_Rect& r : rects_) SDL_UnionRect(&all, &r, &all);
    rects_.assign(1, all);
  }
}

bool ChangedAreas::cuts(const SDL_Rect& rect) const {
  auto meets = [&](const SDL_Rect& r) { return SDL_HasIntersection(&rect, &r); };
  auto holds = [&](const SDL_Rect& r) { return Inside(rect, r); };
  return std::any_of(rects_.begin(), rects_.end(), meets) &&
         std::none_of(rects_.begin(), rects_.end(), holds);
}

// No pixel is counted twice, as the rectangles never overlap.
long long ChangedAreas::pixels() const {
  long long sum = 0;
  for (const SDL_Rect& r : rects_) sum += (long long)r.w * r.h;
  return sum;
}

}  // namespace engine::sdl
