#include "engine/sdl/filled_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sdl {
namespace {

// The picture lands on whole pixels while the room is measured from its unrounded box, up to
// half a pixel off on each side: room narrower than a pixel is no room.
constexpr float kNoRoom = 1;

// One axis of the drawing: the room before the picture, the picture, the room after it, each
// with the span of the texture drawn there (its first or last pixel beside it).
struct Span {
  float from, to;
  int source, sourceSize;
};

std::array<Span, 3> Spans(float coveredFrom, float from, float to, float coveredTo, int size) {
  return {{{coveredFrom, from, 0, 1}, {from, to, 0, size}, {to, coveredTo, size - 1, 1}}};
}

void DrawEdges(DrawList& list, DrawList::Copy copy, int width, int height,
               const PixelRect& covered) {
  const SDL_FRect dst = copy.dst;
  for (const Span& across : Spans(covered.x, dst.x, dst.x + dst.w, covered.right(), width))
    for (const Span& down : Spans(covered.y, dst.y, dst.y + dst.h, covered.bottom(), height)) {
      if (across.to - across.from < kNoRoom || down.to - down.from < kNoRoom) continue;
      const SDL_Rect source{across.source, down.source, across.sourceSize, down.sourceSize};
      const SDL_FRect target{across.from, down.from, across.to - across.from, down.to - down.from};
      copy.src = &source;
      copy.dst = target;
      list.copy(copy);
    }
}

void DrawRepeated(DrawList& list, DrawList::Copy copy, const PixelRect& covered) {
  const SDL_FRect dst = copy.dst;
  if (dst.w <= 0 || dst.h <= 0) return;
  const auto [left, right] = CopiesOut(covered.x, dst.x, dst.w, covered.right());
  const auto [up, down] = CopiesOut(covered.y, dst.y, dst.h, covered.bottom());
  for (int i = -left; i <= right; ++i)
    for (int j = -up; j <= down; ++j) {
      copy.dst = {dst.x + float(i) * dst.w, dst.y + float(j) * dst.h, dst.w, dst.h};
      list.copy(copy);
    }
}

}  // namespace

std::array<int, 2> CopiesOut(float coveredFrom, float from, float step, float coveredTo) {
  auto copies = [step](float room) { return room < kNoRoom ? 0 : int(std::ceil(room / step)); };
  return {copies(from - coveredFrom), copies(coveredTo - from - step)};
}

void DrawFilled(DrawList& list, const DrawList::Copy& picture, int width, int height,
                const PixelRect& covered, ScreenFill::Fill fill) {
  if (width <= 0 || height <= 0) return;
  if (fill == ScreenFill::Fill::Repeat)
    DrawRepeated(list, picture, covered);
  else
    DrawEdges(list, picture, width, height, covered);
}

}  // namespace engine::sdl
