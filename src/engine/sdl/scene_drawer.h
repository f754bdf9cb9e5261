#pragma once
#include <cstdint>

#include "engine/sdl/handles.h"
#include "engine/sdl/label_cache.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sprite_cache.h"

namespace engine {
class Engine;
class Object;
class Image;
class Label;
}  // namespace engine

namespace engine::sdl {

struct DrawStats {
  int spritesPainted = 0;  // sprite pictures painted since the window opened
  int labelsRendered = 0;  // label pictures painted since the window opened
  int objectsDrawn = 0;    // images and labels drawn in the last frame
};

// Draws the engine's scene tree with an SDL renderer: the scene, then the persistent objects,
// each object before its children, inactive subtrees skipped.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Log& log);

  // pressedAt, when given, is a held press: the control under it is drawn pressed.
  void draw(const Engine& engine, const Letterbox& view, const Vec2* pressedAt = nullptr);
  DrawStats stats() const;
  // Forgets every picture (after the renderer's output changed size a lot, or for another
  // engine).
  void forgetPictures();

 private:
  struct Placement;
  void drawTree(const Object& object, float alpha, const PixelRect& clip);
  void drawImage(const Image& image, const Object& object, const Placement& at, float alpha);
  void drawLabel(const Label& label, const Object& object, const Placement& at, float alpha);
  void fillBox(const SDL_FRect& box, const Color& color, float alpha);
  void setClip(const PixelRect& clip);

  SDL_Renderer* renderer_;
  SpritePainter painter_;
  SpriteCache sprites_;
  LabelCache labels_;
  TextureHandle white_;
  const Engine* engine_ = nullptr;
  const Object* pressed_ = nullptr;
  Letterbox view_;
  uint64_t frame_ = 0;
  int objectsDrawn_ = 0;
};

}  // namespace engine::sdl
