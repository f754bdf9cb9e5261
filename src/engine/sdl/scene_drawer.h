#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/sdl/draw_list.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/label_cache.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_block.h"

namespace engine {
class Engine;
class Object;
class Image;
class Label;
class ScreenFill;
}  // namespace engine

namespace engine::sdl {

struct DrawStats {
  int spritesPainted = 0;   // sprite pictures painted since the window opened
  int spritesPrepared = 0;  // sprites whose emoji were rendered ahead of painting them
  int labelsRendered = 0;   // label pictures painted since the window opened
  int objectsDrawn = 0;     // images and labels drawn in the last frame
};

// Draws the engine's scene tree with an SDL renderer: the scene, then the persistent objects,
// each object before its children, inactive subtrees skipped.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Log& log);

  // pressedAt, when given, is a held press: the control under it is drawn pressed.
  void draw(const Engine& engine, const Letterbox& view, const Vec2* pressedAt = nullptr);
  DrawStats stats() const;
  // The areas of the output the last draw changed, when it changed only those (see DrawList).
  const std::vector<SDL_Rect>* changedOnly() const { return list_.changedOnly(); }
  // Forgets every picture (after the renderer's output changed size a lot, or for another
  // engine).
  void forgetPictures();

  // Which pictures paintAhead() paints: those a draw would show now, or every picture of the
  // scene, hidden windows and pictures still to come included.
  enum class Ahead { Shown, All };
  // Paints pictures of the scene not painted yet, as they would be drawn now: the first one
  // found (a band of its rows after another while they fit in the budget of time, at least one,
  // so a big picture takes several calls), then more while each is expected to fit whole in
  // what is left; true when none is left. Drawing then paints nothing, so no frame stalls.
  bool paintAhead(const Engine& engine, const Letterbox& view, Ahead which, double budgetMs);

 private:
  struct Placement;
  void drawTree(const Object& object, float alpha, const PixelRect& clip);
  // fill, when given, carries the picture over covered (in output pixels) around its box.
  void drawImage(const Image& image, const Object& object, const Placement& at, float alpha,
                 const ScreenFill* fill, const PixelRect& covered);
  // Whether the image's picture is drawn at rest; keeps track of how its size changes.
  bool atRest(const Image& image, const Placement& at);
  // Whether the image would be drawn at rest at `at`, by what its drawing so far says.
  bool settled(const Image& image, const Placement& at) const;
  // Whether the image has its picture painted (or shows nothing); with standIn, a resting
  // picture's moving copy counts, as drawing shows it until the resting one is painted.
  bool painted(const Image& image, const Object& object, const Placement& at, bool rest,
               bool standIn);
  // The picture of an image placed at `at`, and where it lands; false when it shows nothing.
  // The picture is empty when it is not painted yet and paint says not to paint it.
  bool pick(const Image& image, const Object& object, const Placement& at, bool rest,
            SpriteCache::Paint paint, SDL_FRect& dst, std::optional<SpriteCache::Picture>& picture);
  void drawLabel(const Label& label, const Object& object, const Placement& at, float alpha);
  // The keyboard focus's ring around a control.
  void drawFocusRing(const Object& control);
  void fillBox(const SDL_FRect& box, const Color& color, float alpha);
  void setClip(const PixelRect& clip);

  // What shows where the scene draws nothing.
  static constexpr SDL_Color kBackdrop{16, 18, 24, 255};

  SpritePainter painter_;
  SpriteCache sprites_;
  LabelCache labels_;
  FontMetrics metrics_;
  DrawList list_;
  TextureHandle white_;
  const Engine* engine_ = nullptr;
  const Object* pressed_ = nullptr;
  Letterbox view_;
  uint64_t frame_ = 0;
  int objectsDrawn_ = 0;

  // A picture whose size on screen changes is animating; it is drawn at rest (painted at its
  // very size) once the size has held this many drawn frames.
  static constexpr uint64_t kSettleFrames = 3;
  static constexpr uint64_t kKeptFrames = 120;
  // Sprite pictures neither drawn nor painted ahead for this many drawn frames are dropped.
  static constexpr uint64_t kKeptPictureFrames = 600;
  struct Settling {
    float w = 0, h = 0;
    uint64_t changedAt = 0, lastDrawn = 0;
  };
  std::unordered_map<const Image*, Settling> settling_;
};

}  // namespace engine::sdl
