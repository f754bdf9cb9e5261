#include "engine/sdl/main_loop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

namespace {

void browserFrame(void* frame) {
  if ((*static_cast<std::function<bool()>*>(frame))()) return;
  emscripten_cancel_main_loop();
  // The page shows that the game is saved and the tab can be closed.
  EM_ASM({
    if (Module.onGameEnded) Module.onGameEnded();
  });
}

}  // namespace

void RunMainLoop(std::function<bool()> frame) {
  // Kept for the life of the page: the browser calls it until the game ends.
  auto* kept = new std::function<bool()>(std::move(frame));
  emscripten_set_main_loop_arg(browserFrame, kept, 0, true);
}

#else

void RunMainLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

#endif

}  // namespace engine::sdl
