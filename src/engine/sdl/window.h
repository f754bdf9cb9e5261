#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/events.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/scene_drawer.h"

namespace engine {
class Engine;
class Log;
class SpriteBank;
}  // namespace engine

namespace engine::sdl {

class Fonts;

struct WindowOptions {
  int width = 540, height = 960;  // in window points
  bool software = false;          // skip the accelerated renderer
  bool vsync = true;
  std::string title = "Zoo";
};

// The game's window: a phone-shaped, resizable, high-density aware SDL window that shows the
// design canvas letterboxed, turns SDL events into engine input and application events, and
// draws the engine's scene. With SDL_VIDEODRIVER=offscreen it needs no display.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with a log line) when SDL cannot make a window or a renderer. Tells the engine the
  // part of the canvas plane the window shows (and pumpEvents() does again after a resize).
  bool open(const WindowOptions& options, Engine& engine);
  bool isOpen() const { return renderer_ != nullptr; }
  void close();

  // Hands every waiting SDL event to the engine (call before engine.frame()).
  void pumpEvents(Engine& engine);
  // Draws the engine's scene and shows it (call after engine.frame()).
  void draw(const Engine& engine);
  // A fingerprint of what draw() would show now: the scene, the control held down and the
  // window's size.
  uint64_t look(const Engine& engine) const;
  // Paints pictures of the scene ahead of drawing them, for about budgetMs; true when every
  // picture asked for is painted (see SceneDrawer::paintAhead).
  bool paintAhead(const Engine& engine, SceneDrawer::Ahead which, double budgetMs);
  // Whether nothing of the window can be seen: hidden, minimised or in the background.
  bool hidden() const;
  // Whether the window lost what it showed since the last call (uncovered, resized).
  bool takeDamage();
  // Saves the scene as last drawn to a PNG file; false when nothing was drawn yet or the file
  // cannot be written. The engine last drawn must still exist.
  bool screenshot(const std::filesystem::path& png);

  // The named picture of the bank, painted size x size pixels, as the window's icon or as a
  // PNG file; false (with a log line) when there is no such picture or no file was written.
  bool setIcon(const SpriteBank& bank, const std::string& name);
  bool writePicture(const SpriteBank& bank, const std::string& name, int size,
                    const std::filesystem::path& png);

  // Where the canvas lies in the window, for mapping positions.
  ViewGeometry geometry() const;
  DrawStats stats() const { return drawer_ ? drawer_->stats() : DrawStats{}; }
  const std::string& rendererName() const { return rendererName_; }

 private:
  bool createWindow(const WindowOptions& options);
  bool createRenderer(const WindowOptions& options);
  SurfaceHandle picture(const SpriteBank& bank, const std::string& name, int size);
  void render(const Engine& engine);
  // Shows what render() drew: only the areas it changed while the screen holds the rest.
  void show();
  // Where the canvas lies now; forgets the pictures painted for another size of it.
  Letterbox currentView();

  Log* log_ = nullptr;
  bool videoStarted_ = false, ttfStarted_ = false;
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<SceneDrawer> drawer_;
  EventRouter router_;
  std::string rendererName_;
  const Engine* lastDrawn_ = nullptr;
  float paintedViewScale_ = 0;
  bool showWhole_ = true;  // the screen may not hold the last frame drawn
};

}  // namespace engine::sdl
