#pragma once
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// The parts of the output that changed from one frame to the next, as a few rectangles that do
// not overlap: a rectangle added over or near others is merged with them into their bounds,
// and too many are merged into one.
class ChangedAreas {
 public:
  void add(const SDL_Rect& rect);
  // Whether rect reaches into the areas without lying inside one of them.
  bool cuts(const SDL_Rect& rect) const;
  // The pixels the areas hold together.
  long long pixels() const;
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  // Areas closer than this are drawn as one: one pass over the commands is cheaper than two.
  static constexpr int kNear = 16;
  static constexpr size_t kMostRects = 12;
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine::sdl
