#include "engine/sdl/draw_list.h"

#include <algorithm>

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

}  // namespace

bool DrawList::Command::operator==(const Command& o) const {
  return kind == o.kind && texture == o.texture && hasSrc == o.hasSrc && hasRect == o.hasRect &&
         ex == o.ex && hasPivot == o.hasPivot && Same(src, o.src) && Same(rect, o.rect) &&
         Same(dst, o.dst) && Same(color, o.color) && blend == o.blend && angle == o.angle &&
         pivot.x == o.pivot.x && pivot.y == o.pivot.y && flip == o.flip;
}

DrawList::DrawList(SDL_Renderer* renderer, Uint32 runFormat)
    : renderer_(renderer), runFormat_(runFormat) {}

void DrawList::clear(SDL_Color color) {
  Command c;
  c.color = color;
  frame_.push_back(c);
}

void DrawList::clip(const SDL_Rect* rect) {
  Command c;
  c.kind = Command::Kind::Clip;
  c.hasRect = rect != nullptr;
  if (rect) c.rect = *rect;
  frame_.push_back(c);
}

void DrawList::copy(const Copy& copy) {
  Command c;
  c.kind = Command::Kind::Copy;
  c.texture = copy.texture;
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
  frame_.push_back(c);
}

void DrawList::fill(const SDL_FRect& box, SDL_Color color, SDL_BlendMode blend) {
  Command c;
  c.kind = Command::Kind::Fill;
  c.dst = box;
  c.color = color;
  c.blend = blend;
  frame_.push_back(c);
}

void DrawList::issue(const Command& c) {
  using Kind = Command::Kind;
  switch (c.kind) {
    case Kind::Clear:
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderClear(renderer_);
      break;
    case Kind::Clip:
      SDL_RenderSetClipRect(renderer_, c.hasRect ? &c.rect : nullptr);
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
  const size_t from = runFormat_ ? drawRun() : 0;
  // The commands after the run go on under the clip the run left in place.
  for (size_t i = from; i-- > 0;)
    if (frame_[i].kind == Command::Kind::Clip) {
      issue(frame_[i]);
      break;
    }
  for (size_t i = from; i < frame_.size(); ++i) issue(frame_[i]);
  shownRun_ = from;
  last_.swap(frame_);
  frame_.clear();
}

size_t DrawList::drawRun() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const bool kept = !run_.empty() && w == runWidth_ && h == runHeight_ &&
                    run_.size() <= frame_.size() &&
                    std::equal(run_.begin(), run_.end(), frame_.begin());
  if (!kept) forget();
  // What held still over the last three frames is kept.
  const size_t common =
      size_t(std::mismatch(frame_.begin(), frame_.end(), last_.begin(), last_.end()).first -
             frame_.begin());
  const size_t still = std::min(common, lastCommon_);
  lastCommon_ = common;
  if (run_.empty() && (still < kMinRun || !keep(still, w, h))) return 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(runPicture_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, runPicture_.get(), nullptr, nullptr);
  return run_.size();
}

bool DrawList::keep(size_t length, int w, int h) {
  if (!runPicture_ || w != runWidth_ || h != runHeight_) {
    runPicture_.reset(SDL_CreateTexture(renderer_, runFormat_, SDL_TEXTUREACCESS_TARGET, w, h));
    runWidth_ = w;
    runHeight_ = h;
  }
  if (!runPicture_ || SDL_SetRenderTarget(renderer_, runPicture_.get()) != 0) {
    // No picture to keep runs in: every frame is drawn directly.
    runFormat_ = 0;
    runPicture_.reset();
    return false;
  }
  run_.assign(frame_.begin(), frame_.begin() + std::ptrdiff_t(length));
  for (const Command& c : run_) issue(c);
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

void DrawList::forget() {
  run_.clear();
}

}  // namespace engine::sdl
