#include "engine/sdl/main_loop.h"

#include <cmath>
#include <string_view>
#include <utility>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

namespace {

void browserFrame(void* turn) {
  if ((*static_cast<LoopTurn*>(turn))()) return;
  emscripten_cancel_main_loop();
  // The page shows that the game is saved and the tab can be closed.
  EM_ASM({
    if (Module.onGameEnded) Module.onGameEnded();
  });
}

}  // namespace

void RunMainLoop(LoopTurn turn) {
  // Kept for the life of the page: the browser calls it until the game ends.
  auto* kept = new LoopTurn(std::move(turn));
  emscripten_set_main_loop_arg(browserFrame, kept, 0, true);
}

#else

namespace {

// Without a display (the offscreen and dummy drivers) there is nothing to wait on: SDL would
// look for events every millisecond, so the loop sleeps instead.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

}  // namespace

void RunMainLoop(LoopTurn turn) {
  const bool waitForEvents = hasDisplay();
  while (const std::optional<double> sleep = turn()) {
    // Rounded up: waking a little late costs nothing, waking early spins.
    const int ms = int(std::ceil(*sleep * 1000));
    if (ms <= 0) continue;
    if (waitForEvents)
      SDL_WaitEventTimeout(nullptr, ms);
    else
      SDL_Delay(Uint32(ms));
  }
}

#endif

}  // namespace engine::sdl
