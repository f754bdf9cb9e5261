// The references of the whole-program measurements: an SDL program with a 540 x 960 window drawn
// the way the game draws where it has no graphics device (SDL's software renderer into the
// window's own framebuffer). By default it clears and presents one frame per vsync, and no more
// than 60 a second where nothing paces the presents; with --wait it presents one cleared frame
// and then waits in SDL_WaitEvent. It says "first frame drawn" on stderr once its first frame is
// presented, and runs until it is asked to quit.
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

void clearAndPresent(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 16, 18, 24, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

void waitForQuit() {
  for (SDL_Event event; SDL_WaitEvent(&event);)
    if (event.type == SDL_QUIT) return;
}

void clearEveryFrame(SDL_Renderer* renderer) {
  const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
  Uint64 next = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);)
      if (event.type == SDL_QUIT) running = false;
    clearAndPresent(renderer);
    next += frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next)
      SDL_Delay(Uint32((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    else
      next = now;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool wait = argc > 1 && std::strcmp(argv[1], "--wait") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) return 1;
  clearAndPresent(renderer);
  std::fputs("first frame drawn\n", stderr);
  if (wait)
    waitForQuit();
  else
    clearEveryFrame(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
