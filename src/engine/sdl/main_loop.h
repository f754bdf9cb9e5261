#pragma once
#include <functional>

namespace engine::sdl {

// Runs the program's frames until frame() returns false. On the desktop this is a loop on the
// calling thread that returns when the frames end. In the browser the page owns the loop: its
// animation frames call frame(), and RunMainLoop never returns to its caller, so everything
// frame() uses must live on the heap, not in the caller's locals.
void RunMainLoop(std::function<bool()> frame);

// Whether RunMainLoop returns to its caller (false in the browser).
constexpr bool kMainLoopReturns =
#ifdef __EMSCRIPTEN__
    false;
#else
    true;
#endif

}  // namespace engine::sdl
