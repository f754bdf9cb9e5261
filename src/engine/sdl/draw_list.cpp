#include "engine/sdl/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/sdl/changed_areas.h"

namespace engine::sdl {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whole pixels holding the box, with a pixel to spare for the renderer's rounding.
SDL_Rect PixelsOf(float left, float top, float right, float bottom) {
  const int x = int(std::floor(left)) - 1, y = int(std::floor(top)) - 1;
  return {x, y, int(std::ceil(right)) + 1 - x, int(std::ceil(bottom)) + 1 - y};
}

SDL_Rect Within(const SDL_Rect& area, const SDL_Rect& limit) {
  SDL_Rect out{};
  return SDL_IntersectRect(&area, &limit, &out) ? out : SDL_Rect{};
}

// The longest the frames' changed middles may be to be compared item by item.
constexpr size_t kMostCompared = 256 * 256;
// How many changed copies tell how far a frame moved.
constexpr int kShiftsLooked = 16;

// Around each edge of rect, as far on each side as the move (dx, dy) takes it: where rect and
// rect moved differ.
std::array<SDL_Rect, 4> MovedEdges(const SDL_Rect& r, int dx, int dy) {
  const int ax = std::abs(dx), ay = std::abs(dy);
  return {{{r.x - ax, r.y - ay, r.w + 2 * ax, 2 * ay},
           {r.x - ax, r.y + r.h - ay, r.w + 2 * ax, 2 * ay},
           {r.x - ax, r.y - ay, 2 * ax, r.h + 2 * ay},
           {r.x + r.w - ax, r.y - ay, 2 * ax, r.h + 2 * ay}}};
}

}  // namespace

bool DrawList::Command::operator==(const Command& o) const {
  return kind == o.kind && texture == o.texture && serial == o.serial && hasSrc == o.hasSrc &&
         hasClip == o.hasClip && ex == o.ex && hasPivot == o.hasPivot && Same(src, o.src) &&
         Same(clip, o.clip) && Same(dst, o.dst) && Same(color, o.color) && blend == o.blend &&
         angle == o.angle && pivot.x == o.pivot.x && pivot.y == o.pivot.y && flip == o.flip;
}

DrawList::DrawList(SDL_Renderer* renderer, std::function<SDL_Surface*()> output)
    : renderer_(renderer), output_(std::move(output)) {}

void DrawList::add(Command c) {
  c.hasClip = hasClip_;
  c.clip = clip_;
  frame_.push_back(c);
}

void DrawList::clear(SDL_Color color) {
  Command c;
  c.color = color;
  c.area = {0, 0, 1 << 20, 1 << 20};
  // The clear ignores the clip.
  frame_.push_back(c);
}

void DrawList::clip(const SDL_Rect* rect) {
  hasClip_ = rect != nullptr;
  if (rect) clip_ = *rect;
}

void DrawList::copy(const Copy& copy) {
  Command c;
  c.kind = Command::Kind::Copy;
  c.texture = copy.texture;
  c.serial = SDL_GetTextureUserData(copy.texture);
  c.hasSrc = copy.src != nullptr;
  if (copy.src) c.src = *copy.src;
  c.dst = copy.dst;
  c.color = copy.mod;
  c.blend = copy.blend;
  c.ex = copy.ex;
  c.angle = copy.angle;
  c.hasPivot = copy.pivot != nullptr;
  if (copy.pivot) c.pivot = *copy.pivot;
  c.flip = copy.flip;
  const SDL_FRect& d = copy.dst;
  const bool turned = copy.ex && (std::fmod(copy.angle, 360.0) != 0 || copy.flip != SDL_FLIP_NONE);
  if (turned) {
    // Turned about its pivot, the copy stays within its farthest corner's reach of it.
    const float px = d.x + (copy.pivot ? copy.pivot->x : d.w / 2);
    const float py = d.y + (copy.pivot ? copy.pivot->y : d.h / 2);
    const float rx = std::max(px - d.x, d.x + d.w - px), ry = std::max(py - d.y, d.y + d.h - py);
    const float r = std::sqrt(rx * rx + ry * ry);
    c.area = PixelsOf(px - r, py - r, px + r, py + r);
  } else {
    c.area = PixelsOf(d.x, d.y, d.x + d.w, d.y + d.h);
  }
  int w = 0, h = 0;
  if (copy.src) {
    w = copy.src->w;
    h = copy.src->h;
  } else {
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
  }
  c.drawnWhole = turned || d.w != float(w) || d.h != float(h);
  add(c);
}

void DrawList::fill(const SDL_FRect& box, SDL_Color color, SDL_BlendMode blend) {
  Command c;
  c.kind = Command::Kind::Fill;
  c.dst = box;
  c.color = color;
  c.blend = blend;
  c.area = PixelsOf(box.x, box.y, box.x + box.w, box.y + box.h);
  add(c);
}

void DrawList::issue(const Command& c, const SDL_Rect* within) {
  using Kind = Command::Kind;
  SDL_Rect limit{};
  const SDL_Rect* clip = c.hasClip ? &c.clip : nullptr;
  if (within) {
    if (!c.hasClip)
      limit = *within;
    else if (!SDL_IntersectRect(&c.clip, within, &limit))
      return;
    clip = &limit;
  }
  SDL_RenderSetClipRect(renderer_, clip);
  switch (c.kind) {
    case Kind::Clear:
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      if (within) {
        // Cleared in part: the same pixels as the whole clear there.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, within);
      } else {
        SDL_RenderClear(renderer_);
      }
      break;
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer_, &c.dst);
      break;
    case Kind::Copy:
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      if (c.ex)
        SDL_RenderCopyExF(renderer_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle,
                          c.hasPivot ? &c.pivot : nullptr, c.flip);
      else
        SDL_RenderCopyF(renderer_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
      break;
  }
}

void DrawList::finish() {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  if (width_ != keptWidth_ || height_ != keptHeight_) keptValid_ = false;
  keptWidth_ = width_;
  keptHeight_ = height_;
  changedOnly_ = false;
  ChangedAreas inPlace, moved;
  const ChangedAreas* areas = nullptr;
  if (output_ && keptValid_) {
    // A scroll moves the frame before and draws only what it uncovered and what moved
    // otherwise; a frame that changed in most of its area is drawn whole.
    const bool inPlaces = changedAreas({}, inPlace);
    const Shift shift = likelyShift();
    if (!shift.none() && changedAreas(shift, moved) &&
        (!inPlaces || moved.pixels() < inPlace.pixels()) && move(shift)) {
      areas = &moved;
    } else if (inPlaces) {
      areas = &inPlace;
      changedOnly_ = true;
      changed_ = inPlace.rects();
    }
  }
  redrawn_ = 0;
  if (areas) {
    for (const SDL_Rect& area : areas->rects()) {
      for (const Command& c : frame_)
        if (SDL_HasIntersection(&c.area, &area)) issue(c, &area);
      redrawn_ += (long long)area.w * area.h;
    }
  } else {
    for (const Command& c : frame_) issue(c, nullptr);
    redrawn_ = (long long)width_ * height_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  keptValid_ = bool(output_);
  last_.swap(frame_);
  frame_.clear();
}

bool DrawList::matches(const Command& now, const Command& before, Shift shift) const {
  if (shift.none() || now.kind == Command::Kind::Clear) return now == before;
  // Only a plain copy or fill lands on the same pixels when moved, and only by whole pixels
  // from a whole pixel along the way it moved.
  auto whole = [](float v) { return v == std::floor(v); };
  if (now.drawnWhole || before.drawnWhole || (shift.dx && !whole(now.dst.x)) ||
      (shift.dy && !whole(now.dst.y)))
    return false;
  Command back = now;
  back.dst.x -= float(shift.dx);
  back.dst.y -= float(shift.dy);
  return back == before;
}

DrawList::Shift DrawList::likelyShift() const {
  // Every move from a copy of the same texture part and size in the last frame to one of the
  // first copies that changed counts as a vote; a scroll gets one from nearly each of them.
  std::vector<std::pair<Shift, int>> votes;
  int looked = 0;
  for (size_t i = 0; i < frame_.size() && looked < kShiftsLooked; ++i) {
    const Command& c = frame_[i];
    if (c.kind != Command::Kind::Copy || c.drawnWhole || (i < last_.size() && c == last_[i]))
      continue;
    ++looked;
    for (const Command& b : last_) {
      if (b.kind != c.kind || b.texture != c.texture || b.serial != c.serial ||
          !Same(b.src, c.src) || b.dst.w != c.dst.w || b.dst.h != c.dst.h || b == c)
        continue;
      const Shift s{int(std::lround(c.dst.x - b.dst.x)), int(std::lround(c.dst.y - b.dst.y))};
      auto it = std::find_if(votes.begin(), votes.end(), [&](const auto& v) {
        return v.first.dx == s.dx && v.first.dy == s.dy;
      });
      if (it == votes.end())
        votes.push_back({s, 1});
      else
        ++it->second;
    }
  }
  const auto most = std::max_element(
      votes.begin(), votes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == votes.end() ? Shift{} : most->first;
}

bool DrawList::changedAreas(Shift shift, ChangedAreas& areas) const {
  const SDL_Rect output{0, 0, width_, height_};
  // The output's pixels a command can change.
  auto reach = [&](const Command& c) {
    return Within(c.hasClip ? Within(c.area, c.clip) : c.area, output);
  };
  // What the two frames share at their start and end is the same; the rest is compared as the
  // longest run of commands both frames draw in the same order.
  const size_t n = frame_.size(), m = last_.size();
  size_t head = 0;
  auto same = [&](size_t i, size_t j) { return matches(frame_[i], last_[j], shift); };
  while (head < n && head < m && same(head, head)) ++head;
  size_t tail = 0;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
  const size_t a = n - head - tail, b = m - head - tail;
  if ((a + 1) * (b + 1) > kMostCompared) return false;
  // common[i][j]: the longest shared run of frame_'s middle from i and last_'s from j.
  std::vector<unsigned short> common((a + 1) * (b + 1), 0);
  auto at = [&](size_t i, size_t j) -> unsigned short& { return common[i * (b + 1) + j]; };
  for (size_t i = a; i-- > 0;)
    for (size_t j = b; j-- > 0;)
      at(i, j) =
          same(head + i, head + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  // Whatever one frame draws and the other does not changed the pixels it covers.
  size_t i = 0, j = 0;
  while (i < a || j < b) {
    if (i < a && j < b && same(head + i, head + j)) {
      ++i;
      ++j;
    } else if (j == b || (i < a && at(i + 1, j) >= at(i, j + 1))) {
      areas.add(reach(frame_[head + i++]));
    } else {
      // What the last frame drew there moved with it.
      SDL_Rect was = reach(last_[head + j++]);
      was.x += shift.dx;
      was.y += shift.dy;
      areas.add(Within(was, output));
    }
  }
  // Where a clip (the output's edge, at least) stayed while the frame moved, the moved frame
  // shows pixels from beyond it, and beyond it pixels from within.
  if (!shift.none()) {
    std::vector<SDL_Rect> clips{output};
    for (const Command& c : frame_)
      if (c.hasClip && std::none_of(clips.begin(), clips.end(),
                                    [&](const SDL_Rect& r) { return SDL_RectEquals(&r, &c.clip); }))
        clips.push_back(c.clip);
    for (const SDL_Rect& clip : clips)
      for (const SDL_Rect& edge : MovedEdges(clip, shift.dx, shift.dy))
        areas.add(Within(edge, output));
  }
  // A copy that a limit would cut through is drawn whole.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Command& c : frame_) {
      const SDL_Rect area = reach(c);
      if (c.drawnWhole && areas.cuts(area)) {
        areas.add(area);
        grew = true;
      }
    }
  }
  // Drawing most of the frame in places and then showing it whole costs more than drawing it.
  return areas.pixels() * 4 <= (long long)width_ * height_ * 3;
}

bool DrawList::move(Shift shift) {
  SDL_Surface* surface = output_();
  if (!surface || surface->w != width_ || surface->h != height_ ||
      surface->format->BytesPerPixel != 4 || std::abs(shift.dx) >= width_ ||
      std::abs(shift.dy) >= height_)
    return false;
  // The drawing queued so far lands before the pixels move.
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  const size_t rowBytes = size_t(width_ - std::abs(shift.dx)) * 4;
  const int to = std::max(shift.dx, 0) * 4, from = std::max(-shift.dx, 0) * 4;
  // Each row takes the row shift.dy above it; rows are taken in the order that reads a row
  // before it is written over.
  const int rows = height_ - std::abs(shift.dy);
  for (int k = 0; k < rows; ++k) {
    const int y = shift.dy > 0 ? height_ - 1 - k : k;
    std::memmove(pixels + size_t(y) * size_t(surface->pitch) + size_t(to),
                 pixels + size_t(y - shift.dy) * size_t(surface->pitch) + size_t(from), rowBytes);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

void DrawList::forget() {
  keptValid_ = false;
}

}  // namespace engine::sdl
