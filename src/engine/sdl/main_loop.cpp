#include "engine/sdl/main_loop.h"

#include <cmath>
#include <string_view>
#include <utility>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <time.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

namespace {

LoopTurn* runningTurn = nullptr;

void browserFrame(void*) {
  static bool started = false;
  if (!(*runningTurn)()) {
    emscripten_cancel_main_loop();
    runningTurn = nullptr;
    // The page stores the last saves, then says that the tab can be closed.
    EM_ASM({
      if (Module.onGameEnded) Module.onGameEnded();
    });
    return;
  }
  if (started) return;
  started = true;
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
}

}  // namespace

void RunMainLoop(LoopTurn turn) {
  // Kept for the life of the page: the browser calls it until the game ends.
  runningTurn = new LoopTurn(std::move(turn));
  emscripten_set_main_loop_arg(browserFrame, nullptr, 0, true);
}

void StoreWrites() {
  EM_ASM({
    if (Module.zooStore) Module.zooStore();
  });
}

namespace {
bool storeLost = false;
}  // namespace

bool TakeLostStore() {
  return std::exchange(storeLost, false);
}

void ShowPageNotice(const std::string& text, const std::string& button) {
  EM_ASM(
      {
        if (Module.zooShowNotice) Module.zooShowNotice(UTF8ToString($0), UTF8ToString($1));
      },
      text.c_str(), button.c_str());
}

// Called by the page.
extern "C" {

// A tab that goes to the background gets no animation frames: the page runs one at once, so
// the game sees the pause and saves.
EMSCRIPTEN_KEEPALIVE void zoo_run_frame_now() {
  if (runningTurn) browserFrame(nullptr);
}

// A store of the data folder in IndexedDB failed, twice.
EMSCRIPTEN_KEEPALIVE void zoo_store_lost() {
  storeLost = true;
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void zoo_press_back() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

}  // extern "C"

#else

namespace {

// Without a display (the offscreen and dummy drivers) there is nothing to wait on: SDL would
// look for events every millisecond, so the loop sleeps instead.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

// Sleeps, cut short by a signal: SDL turns the system's request to quit into an event from its
// signal handler, and the next turn sees it at once. (SDL_Delay would sleep on to the end.)
void sleepUntilSignal(int ms) {
  const timespec time{ms / 1000, long(ms % 1000) * 1000000L};
  nanosleep(&time, nullptr);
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
      sleepUntilSignal(ms);
  }
}

void StoreWrites() {}

bool TakeLostStore() {
  return false;
}

void ShowPageNotice(const std::string&, const std::string&) {}

#endif

}  // namespace engine::sdl
