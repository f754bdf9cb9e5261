#pragma once
#include <string_view>

#include <SDL.h>

namespace engine::sdl {

// Whether an OpenGL renderer string names an implementation that draws on the CPU (Mesa's
// llvmpipe and softpipe, SwiftShader, Apple's software renderer). Such an "accelerated"
// renderer costs several times what SDL's own software renderer does for the same frame.
bool IsCpuOpenGl(std::string_view glRenderer);

// Whether the renderer is an OpenGL one whose driver draws on the CPU; asks the driver of the
// renderer's context, which is current right after the renderer is made.
bool DrawsOnCpu(SDL_Renderer* renderer);

// Whether the window should skip the accelerated renderer before even loading OpenGL: the
// offscreen video driver has nothing to accelerate, nor has a Linux desktop without a graphics
// device. A renderer named in SDL_RENDER_DRIVER is always tried as asked.
bool PrefersSoftware();

}  // namespace engine::sdl
