/*
 * Owns the SDL window, its renderer and the objects that draw with them, and carries frames from
 * the engine to the screen. open() builds these in order of dependence and close() takes them down
 * in reverse. For a frame, render() draws the scene and show() presents either the changed areas
 * or the whole; showWhole_ links them with takeDamage() and screenshot(), which both can ask for a
 * whole frame. Everything that maps positions or sizes starts from geometry(), which asks SDL
 * afresh on each call, so a resize needs no bookkeeping here.
 */
#include "engine/sdl/window.h"

#include <cmath>

#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_look.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/sprite_painter.h"
#include "engine/sdl/surfaces.h"
#include "engine/sprites.h"
#include "engine/utf8_path.h"

namespace engine::sdl {

Window::Window() = default;
Window::~Window() {
  close();
}

bool Window::open(const WindowOptions& options, Engine& engine) {
  // Opening an open window starts over, so each start below is matched by one stop.
  close();
  // Only a pointer is kept, so the engine's log must outlive the window's use of it.
  log_ = &engine.log();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log_->error(std::string("cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  // Each flag is set as soon as its library has started, so that close() after a later failure
  // stops just what runs.
  videoStarted_ = true;
  if (TTF_Init() != 0) {
    log_->error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    close();
    return false;
  }
  ttfStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (!createWindow(options) || !createRenderer(options)) {
    close();
    return false;
  }
  fonts_ = std::make_unique<Fonts>(*log_);
  drawer_ = std::make_unique<SceneDrawer>(renderer_.get(), *fonts_, *log_);
  engine.setScreen(geometry().view.screen());
  return true;
}

bool Window::createWindow(const WindowOptions& options) {
  // A renderer belongs to its window, so it has to go before the old window is replaced.
  renderer_.reset();
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) log_->error(std::string("cannot open a window: ") + SDL_GetError());
  return window_ != nullptr;
}

bool Window::createRenderer(const WindowOptions& options) {
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.software && !PrefersSoftware()) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer_) {
      log_->info(std::string("no accelerated renderer (") + SDL_GetError() +
                 "), drawing in software");
    } else if (DrawsOnCpu(renderer_.get())) {
      log_->info("the accelerated renderer draws on the CPU here, drawing in software");
      // A new window lets the OpenGL driver go with the old one: its libraries alone take
      // tens of megabytes.
      if (!createWindow(options)) return false;
    }
  }
  // Three ways lead here without a renderer: software was asked for or preferred, the accelerated
  // one failed, or createWindow() dropped the one that draws on the CPU.
  if (!renderer_) {
    // Drawing in software, the window's own framebuffer shows the frame; no GL driver is
    // loaded just to present it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
  }
  // The last try leaves out vsync, in case that request was what made the software renderer fail.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    log_->error(std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) rendererName_ = info.name;
  return true;
}

// The drawer was built on the renderer and the fonts, so it goes first; the libraries stop only
// once the objects that use them are gone. A second call finds empty handles and cleared flags and
// does nothing.
void Window::close() {
  lastDrawn_ = nullptr;
  drawer_.reset();
  fonts_.reset();
  renderer_.reset();
  window_.reset();
  if (ttfStarted_) TTF_Quit();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  ttfStarted_ = videoStarted_ = false;
}

ViewGeometry Window::geometry() const {
  ViewGeometry g;
  if (!renderer_) return g;
  // The starting values of 1 stand if a query fails, and the max() below keeps a zero window size
  // from dividing. An output 1080 pixels wide in a window 540 points wide gives 2 pixels per
  // point.
  int pw = 1, ph = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  g.view = Letterbox(pw, ph);
  g.outputPixels = {float(pw), float(ph)};
  g.pixelsPerPoint = {float(pw) / float(std::max(ww, 1)), float(ph) / float(std::max(wh, 1))};
  return g;
}

void Window::pumpEvents(Engine& engine) {
  if (!renderer_) return;
  // One geometry serves the whole batch of events; it is measured again after the loop because an
  // event may have been a resize.
  const ViewGeometry g = geometry();
  SDL_Event event;
  while (SDL_PollEvent(&event)) router_.handle(event, engine, g);
  // Taps in the room beside the canvas reach what is drawn there; a resize changes that room.
  engine.setScreen(geometry().view.screen());
}

Letterbox Window::currentView() {
  const Letterbox view = geometry().view;
  // Pictures are painted for the canvas's size on screen; when the window's size changes it,
  // the pictures painted for the old size go.
  const float scale = view.scale();
  // Zero means nothing was painted yet. The test is on the ratio, so rounding noise keeps the
  // pictures while a scale going from 1 to 1.5 drops them.
  if (paintedViewScale_ == 0 || std::abs(scale / paintedViewScale_ - 1) > 1e-4f) {
    drawer_->forgetPictures();
    paintedViewScale_ = scale;
  }
  return view;
}

// Draws without presenting, which lets screenshot() reuse it. Callers check renderer_ first, as
// drawer_ exists only in an open window.
void Window::render(const Engine& engine) {
  const Letterbox view = currentView();
  drawer_->draw(engine, view, router_.heldTap());
  lastDrawn_ = &engine;
}

bool Window::paintAhead(const Engine& engine, SceneDrawer::Ahead which, double budgetMs) {
  // With no window there is nothing to paint, so the work counts as done and a caller waiting for
  // it can go on.
  if (!renderer_) return true;
  return drawer_->paintAhead(engine, currentView(), which, budgetMs);
}

void Window::draw(const Engine& engine) {
  if (!renderer_) return;
  render(engine);
  show();
}

void Window::show() {
  // Null asks for a full present, while an empty list means the screen is already right. Queued
  // drawing must be flushed before the window surface is copied out, or the areas would show old
  // pixels. If the copy fails, the full present below takes over.
  const std::vector<SDL_Rect>* changed = drawer_->changedOnly();
  if (changed && !showWhole_) {
    SDL_RenderFlush(renderer_.get());
    if (changed->empty() ||
        SDL_UpdateWindowSurfaceRects(window_.get(), changed->data(), int(changed->size())) == 0)
      return;
  }
  showWhole_ = false;
  SDL_RenderPresent(renderer_.get());
}

bool Window::takeDamage() {
  const bool damaged = router_.takeDamage();
  // An earlier request for a whole frame is kept until show() has met it, even when this call
  // reports no damage.
  showWhole_ = showWhole_ || damaged;
  return damaged;
}

uint64_t Window::look(const Engine& engine) const {
  const ViewGeometry g = geometry();
  const Vec2* held = router_.heldTap();
  // The pressed object's address goes into the look, so moving the held tap within one object
  // changes nothing, and holding empty space looks like holding nothing.
  const Object* pressed = held ? engine.hitTest(*held) : nullptr;
  const uint64_t look = MixIntoLook(SceneLook(engine), reinterpret_cast<uintptr_t>(pressed));
  // Width and height take separate halves of the number, so 1080 x 1920 and 1920 x 1080 differ.
  return MixIntoLook(look, uint64_t(g.outputPixels.x) << 32 | uint64_t(g.outputPixels.y));
}

bool Window::hidden() const {
  if (!window_) return true;
  return router_.away() ||
         (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

SurfaceHandle Window::picture(const SpriteBank& bank, const std::string& name, int size) {
  const Sprite sprite = bank.find(name);
  // The fonts exist only while the window is open, so a closed window fails here just like an
  // unknown name.
  if (!fonts_ || !sprite) {
    log_->error("no picture named " + name);
    return nullptr;
  }
  SpritePainter painter(*fonts_, *log_);
  return surfaceOf(painter.paint(bank, sprite.id, size, size));
}

bool Window::setIcon(const SpriteBank& bank, const std::string& name) {
  constexpr int kIconPixels = 128;
  SurfaceHandle icon = picture(bank, name, kIconPixels);
  if (!icon) return false;
  // SDL makes its own copy of the icon, so the surface may be freed on return.
  SDL_SetWindowIcon(window_.get(), icon.get());
  return true;
}

bool Window::writePicture(const SpriteBank& bank, const std::string& name, int size,
                          const std::filesystem::path& png) {
  SurfaceHandle painted = picture(bank, name, size);
  if (!painted) return false;
  if (IMG_SavePNG(painted.get(), Utf8Of(png).c_str()) != 0) {
    log_->error("cannot write " + Utf8Of(png) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool Window::screenshot(const std::filesystem::path& png) {
  if (!renderer_ || !lastDrawn_) return false;
  // What was presented may be gone from the back buffer; draw the same scene again. The screen
  // is not given that frame, so the next one is shown whole.
  render(*lastDrawn_);
  showWhole_ = true;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  // The surface is sized in output pixels, not window points, and shares its format with the read
  // below, so the pixels land in it row by row unconverted.
  SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                           shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), Utf8Of(png).c_str()) != 0) {
    log_->error("cannot save a screenshot to " + Utf8Of(png) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
