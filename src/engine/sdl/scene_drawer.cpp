#include "engine/sdl/scene_drawer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/screen_fill.h"
#include "engine/sdl/filled_drawing.h"

namespace engine::sdl {
namespace {

Uint8 channel(float v) {
  return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color tint(const Color& color, float alpha) {
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// The surface the software renderer draws a window into, which holds each frame until the
// next is drawn over it: frames are drawn again only where they changed where the CPU draws.
// None for other renderers, whose frames are drawn whole.
std::function<SDL_Surface*()> KeptOutput(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return {};
  return [window] { return SDL_GetWindowSurface(window); };
}

// Label pictures are painted at the label's scale rounded up to a power of two, so a scale
// animation repaints a label only a few times and never draws it enlarged.
float paintedScale(float scale) {
  return std::exp2(std::clamp(std::ceil(std::log2(std::max(scale, 1e-3f))), -3.0f, 3.0f));
}

// The components the drawer looks at, found in one pass.
struct Drawables {
  const Image* image = nullptr;
  const Label* label = nullptr;
  const FadeGroup* fade = nullptr;
  const ScrollView* scroll = nullptr;
  const ScreenFill* fill = nullptr;
};

Drawables drawablesOf(const Object& object) {
  Drawables d;
  for (const auto& c : object.components()) {
    const Component* p = c.get();
    if (auto* image = dynamic_cast<const Image*>(p))
      d.image = image;
    else if (auto* label = dynamic_cast<const Label*>(p))
      d.label = label;
    else if (auto* fade = dynamic_cast<const FadeGroup*>(p))
      d.fade = fade;
    else if (auto* scroll = dynamic_cast<const ScrollView*>(p))
      d.scroll = scroll;
    else if (auto* fill = dynamic_cast<const ScreenFill*>(p))
      d.fill = fill;
  }
  return d;
}

}  // namespace

// Where an object lands in output pixels.
struct SceneDrawer::Placement {
  Vec2 centre;
  Vec2 scale;  // the object's world scale, without sign
  float w = 0, h = 0;
  double angle = 0;  // clockwise on screen
  SDL_RendererFlip flip = SDL_FLIP_NONE;

  Placement(const Object& object, const Letterbox& view) {
    const Vec3 position = object.worldPosition();
    const Vec3 s = object.worldScale();
    centre = view.toPixels({position.x, position.y});
    scale = {std::abs(s.x), std::abs(s.y)};
    w = std::abs(object.size.x) * scale.x * view.scale();
    h = std::abs(object.size.y) * scale.y * view.scale();
    // Euler z turns counter-clockwise with y up, which is clockwise negated on screen.
    angle = -object.localEuler.z;
    // A half turn about y (or a negative x scale) shows the object's back: mirrored.
    const bool turned = std::cos(object.localEuler.y * std::numbers::pi_v<float> / 180) < 0;
    if (turned != (s.x < 0)) flip = SDL_RendererFlip(flip | SDL_FLIP_HORIZONTAL);
    if (s.y < 0) flip = SDL_RendererFlip(flip | SDL_FLIP_VERTICAL);
  }

  SDL_FRect rect() const { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
  PixelRect box() const { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
  // A box that holds the rect however it is turned.
  PixelRect bounds() const {
    if (std::fmod(angle, 360.0) == 0) return box();
    const float r = std::sqrt(w * w + h * h) / 2;
    return {centre.x - r, centre.y - r, 2 * r, 2 * r};
  }
};

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Log& log)
    : painter_(fonts, log),
      sprites_(renderer, painter_),
      labels_(renderer, fonts),
      metrics_(fonts),
      list_(renderer, KeptOutput(renderer)),
      white_(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
  const Uint32 white = 0xffffffff;
  if (white_) {
    SDL_UpdateTexture(white_.get(), nullptr, &white, 4);
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
}

DrawStats SceneDrawer::stats() const {
  return {sprites_.paints(), sprites_.preparations(), labels_.renders(), objectsDrawn_};
}

void SceneDrawer::forgetPictures() {
  list_.forget();
  sprites_.clear();
  labels_.clear();
}

void SceneDrawer::setClip(const PixelRect& clip) {
  const int x = int(std::floor(clip.x)), y = int(std::floor(clip.y));
  const SDL_Rect r{x, y, int(std::ceil(clip.right())) - x, int(std::ceil(clip.bottom())) - y};
  list_.clip(&r);
}

void SceneDrawer::draw(const Engine& engine, const Letterbox& view, const Vec2* pressedAt) {
  if (&engine != engine_) list_.forget();
  engine_ = &engine;
  pressed_ = nullptr;
  if (pressedAt)
    for (const Object* o = engine.hitTest(*pressedAt); o && !pressed_; o = o->parent())
      if (o->get<Button>()) pressed_ = o;
  view_ = view;
  sprites_.setTime(++frame_);
  objectsDrawn_ = 0;
  // The room beside the canvas shows the scene too: what lies there, and what ScreenFill
  // carries there.
  const PixelRect output = view.outputRect();
  list_.clear(kBackdrop);
  setClip(output);
  drawTree(engine.sceneRoot(), 1, output);
  drawTree(engine.persistentRoot(), 1, output);
  if (engine.focus().ringShown()) drawFocusRing(*engine.focus().current());
  list_.clip(nullptr);
  list_.finish();
  labels_.dropUnused(frame_);
  std::erase_if(settling_,
                [this](const auto& e) { return e.second.lastDrawn + kKeptFrames < frame_; });
  sprites_.dropUnused(kKeptPictureFrames);
}

bool SceneDrawer::paintAhead(const Engine& engine, const Letterbox& view, Ahead which,
                             double budgetMs) {
  engine_ = &engine;
  view_ = view;
  const auto start = std::chrono::steady_clock::now();
  bool done = true, paintedAny = false;
  auto visit = [&](auto& self, const Object& object, float alpha) -> void {
    if (!done) return;
    const bool shown = object.activeSelf() && alpha > 0;
    if (which == Ahead::Shown && !shown) return;
    const Drawables d = drawablesOf(object);
    if (d.fade) alpha *= std::clamp(d.fade->alpha, 0.0f, 1.0f);
    if (d.image) {
      const Placement at(object, view_);
      const bool rest = std::fmod(at.angle, 360.0) == 0 && settled(*d.image, at);
      if (!painted(*d.image, object, at, rest, which == Ahead::Shown)) {
        // Its emoji rendered first count as work of the step: a big picture whose emoji were
        // new is painted in the next step.
        if (d.image->sprite && sprites_.prepare(engine.sprites(), d.image->sprite.id))
          paintedAny = true;
        // The first picture is painted, in bands of rows over several steps when it does not
        // fit in the budget; the others only while they are expected to fit in what is left.
        const double spentMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const SpriteCache::Paint paint{budgetMs - spentMs, !paintedAny};
        SDL_FRect dst;
        std::optional<SpriteCache::Picture> picture;
        pick(*d.image, object, at, rest, paint, dst, picture);
        if (!picture) {
          done = false;
          return;
        }
        paintedAny = true;
      }
    }
    for (const auto& child : object.children()) self(self, *child, alpha);
  };
  visit(visit, engine.sceneRoot(), 1);
  visit(visit, engine.persistentRoot(), 1);
  return done;
}

void SceneDrawer::drawTree(const Object& object, float alpha, const PixelRect& clip) {
  if (!object.activeSelf()) return;
  const Drawables d = drawablesOf(object);
  if (d.fade) alpha *= std::clamp(d.fade->alpha, 0.0f, 1.0f);
  if (alpha <= 0) return;
  const Placement at(object, view_);
  const PixelRect covered =
      d.fill ? view_.toPixelRect(CoveredBounds(object, view_.screen())) : at.bounds();
  if (d.image && covered.overlaps(clip)) drawImage(*d.image, object, at, alpha, d.fill, covered);
  if (d.label) drawLabel(*d.label, object, at, alpha);
  PixelRect inner = clip;
  if (d.scroll) {
    inner = clip.intersect(d.fill ? covered : at.box());
    setClip(inner);
  }
  for (const auto& child : object.children()) drawTree(*child, alpha, inner);
  if (d.scroll) setClip(clip);
}

bool SceneDrawer::atRest(const Image& image, const Placement& at) {
  if (std::fmod(at.angle, 360.0) != 0) return false;
  // A picture first seen counts as at rest; one whose size changed is animating until its size
  // has held for a few drawn frames.
  auto [it, added] = settling_.try_emplace(&image, Settling{at.w, at.h, frame_ - kSettleFrames});
  Settling& s = it->second;
  s.lastDrawn = frame_;
  if (!added && (s.w != at.w || s.h != at.h)) s = {at.w, at.h, frame_, frame_};
  return frame_ - s.changedAt >= kSettleFrames;
}

bool SceneDrawer::settled(const Image& image, const Placement& at) const {
  // What is not drawn yet is painted as it would be first drawn: at rest. A size that differs
  // from the one last drawn is a size on the move.
  const auto known = settling_.find(&image);
  if (known == settling_.end()) return true;
  const Settling& s = known->second;
  return s.w == at.w && s.h == at.h && frame_ - s.changedAt >= kSettleFrames;
}

bool SceneDrawer::painted(const Image& image, const Object& object, const Placement& at, bool rest,
                          bool standIn) {
  using Paint = SpriteCache::Paint;
  SDL_FRect dst;
  std::optional<SpriteCache::Picture> picture;
  if (!pick(image, object, at, rest, Paint::Never, dst, picture) || picture) return true;
  return standIn && rest && pick(image, object, at, false, Paint::Never, dst, picture) && picture;
}

bool SceneDrawer::pick(const Image& image, const Object& object, const Placement& at, bool rest,
                       SpriteCache::Paint paint, SDL_FRect& dst,
                       std::optional<SpriteCache::Picture>& picture) {
  dst = at.rect();
  if (!image.sprite) {
    picture = SpriteCache::Picture{white_.get(), 1, 1, false};
    return true;
  }
  const SpriteBank& bank = engine_->sprites();
  if (image.sprite.id >= bank.count()) return false;
  const SpriteRecipe& recipe = bank.recipe(image.sprite.id);
  if (recipe.width <= 0 || recipe.height <= 0) return false;
  if (rest) {
    // At rest a picture is painted at its very size on screen and lands on whole pixels:
    // a plain copy, no scaling, whatever scale it is shown at. Its edges are rounded, not its
    // size, so pictures that meet (the lawn's pieces) still meet at any scroll offset.
    const float left = std::round(dst.x), top = std::round(dst.y);
    dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    picture = sprites_.exact(bank, image.sprite.id, int(dst.w), int(dst.h), image.greyed, paint);
  } else {
    // Painted at the size the object has on screen, whatever its scale animation does.
    const float scale = std::max(std::abs(object.size.x) / float(recipe.width),
                                 std::abs(object.size.y) / float(recipe.height)) *
                        view_.scale();
    picture = sprites_.stepped(bank, image.sprite.id, scale, image.greyed, paint);
  }
  return true;
}

void SceneDrawer::drawImage(const Image& image, const Object& object, const Placement& at,
                            float alpha, const ScreenFill* fill, const PixelRect& covered) {
  using Paint = SpriteCache::Paint;
  SDL_FRect dst;
  std::optional<SpriteCache::Picture> painted;
  const bool rest = atRest(image, at);
  if (!pick(image, object, at, rest, Paint::Never, dst, painted)) return;
  // A picture come to rest shows its moving copy until its resting one is painted ahead.
  if (!painted && rest) pick(image, object, at, false, Paint::Never, dst, painted);
  if (!painted) pick(image, object, at, rest, Paint::IfMissing, dst, painted);
  const SpriteCache::Picture picture = *painted;
  SDL_Texture* texture = picture.texture;
  if (!texture) return;
  if (!image.sprite && (fill || std::fmod(at.angle, 360.0) == 0)) {
    fillBox(fill ? SDL_FRect{covered.x, covered.y, covered.w, covered.h} : dst, image.color, alpha);
    return;
  }
  // A control held down shows darker, so the finger feels it.
  constexpr float kPressedShade = 0.78f;
  const float shade = &object == pressed_ ? kPressedShade : 1;
  DrawList::Copy copy;
  copy.texture = texture;
  copy.dst = dst;
  copy.mod = tint(
      {image.color.r * shade, image.color.g * shade, image.color.b * shade, image.color.a}, alpha);
  const bool solid = picture.opaque && image.color.a * alpha >= 1;
  copy.blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // A picture carried to the screen's edges is a background: neither turned nor mirrored.
  if (fill) {
    DrawFilled(list_, copy, picture.width, picture.height, covered, fill->fill);
  } else {
    copy.ex = true;
    copy.angle = at.angle;
    copy.flip = at.flip;
    list_.copy(copy);
  }
  ++objectsDrawn_;
}

void SceneDrawer::drawFocusRing(const Object& control) {
  // A dark band outside a bright one: one of the two stands out on any ground.
  constexpr float kGap = 6, kBand = 7;
  constexpr SDL_Color kOuter{20, 24, 48, 255}, kInner{255, 214, 10, 255};
  const float k = view_.scale();
  const SDL_FRect box = Placement(control, view_).rect();
  auto ring = [&](float outset, float band, SDL_Color color) {
    const float x = box.x - outset * k, y = box.y - outset * k;
    const float w = box.w + 2 * outset * k, h = box.h + 2 * outset * k, t = band * k;
    for (const SDL_FRect& edge :
         {SDL_FRect{x, y, w, t}, SDL_FRect{x, y + h - t, w, t}, SDL_FRect{x, y + t, t, h - 2 * t},
          SDL_FRect{x + w - t, y + t, t, h - 2 * t}})
      list_.fill(edge, color, SDL_BLENDMODE_NONE);
  };
  ring(kGap + 2 * kBand, kBand, kOuter);
  ring(kGap + kBand, kBand, kInner);
}

void SceneDrawer::fillBox(const SDL_FRect& box, const Color& color, float alpha) {
  // A plain box is filled directly: far cheaper than stretching a one-pixel texture.
  const SDL_Color c = tint(color, alpha);
  list_.fill(box, c, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++objectsDrawn_;
}

void SceneDrawer::drawLabel(const Label& label, const Object& object, const Placement& at,
                            float alpha) {
  if (label.text.empty() || label.visibleCharacters == 0) return;
  const float painted = view_.scale() * paintedScale(at.scale.y);
  const float textScale = engine_->textScale();
  const float fontSize = label.row ? float(label.row->fontSize(metrics_, view_.scale(), textScale))
                                   : label.fontSize * textScale;
  const LabelLook look{label.text,
                       int(std::lround(fontSize * painted)),
                       int(std::lround(std::max(0.0f, object.size.x) * painted)),
                       int(std::lround(std::max(0.0f, object.size.y) * painted)),
                       label.align,
                       label.bold,
                       label.outline,
                       label.visibleCharacters,
                       label.plain};
  const LabelCache::Entry& picture = labels_.get(label, look, frame_);
  if (!picture.texture) return;
  float w = float(picture.width) * view_.scale() * at.scale.x / painted;
  float h = float(picture.height) * view_.scale() * at.scale.y / painted;
  // A long translation is painted in a smaller font that fits the label's box; what still
  // does not fit at the smallest such font is shrunk here, so it never spills over a
  // button's edges.
  const float fit =
      std::min(at.w > 0 && w > at.w ? at.w / w : 1.0f, at.h > 0 && h > at.h ? at.h / h : 1.0f);
  w *= fit;
  h *= fit;
  float x = at.centre.x - w / 2;
  if (label.align == Label::Align::Left) x = at.centre.x - at.w / 2;
  if (label.align == Label::Align::Right) x = at.centre.x + at.w / 2 - w;
  const SDL_FRect dst{x, at.centre.y - h / 2, w, h};
  const SDL_FPoint pivot{at.centre.x - dst.x, at.centre.y - dst.y};
  DrawList::Copy copy;
  copy.texture = picture.texture.get();
  copy.dst = dst;
  copy.mod = tint(label.color, alpha);
  copy.ex = true;
  copy.angle = at.angle;
  copy.pivot = &pivot;
  list_.copy(copy);
  ++objectsDrawn_;
}

}  // namespace engine::sdl
