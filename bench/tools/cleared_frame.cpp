// The reference of the whole-program measurements: an SDL program that draws one cleared frame
// per vsync in a 540 x 960 window with SDL's default renderer, and no more than 60 a second
// where nothing paces the presents (the offscreen driver). Runs until it is asked to quit.
#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
  Uint64 next = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);)
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 16, 18, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    next += frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next)
      SDL_Delay(Uint32((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    else
      next = now;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
