/*
 * Tells when an accelerated renderer would really draw on the CPU. One check needs only the
 * current video driver, so it can run before any renderer exists; the other reads the renderer
 * string from a live OpenGL context. A driver named in SDL's hint makes both answer false.
 */
#include "engine/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

bool namedByUser() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked && *asked;
}

// Whether a Linux desktop has a graphics device to draw with: without a render node under
// /dev/dri, every OpenGL driver there is a CPU one.
bool hasRenderNode() {
  std::error_code ec;
  // The error_code forms do not throw: when /dev/dri is missing, ec is set, the loop never runs
  // and the answer is false.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().filename().string().starts_with("renderD")) return true;
  return false;
}

bool isLinuxDesktop(std::string_view driver) {
  return driver == "x11" || driver == "wayland";
}

}  // namespace

// Searches for part of the lowered string, so "Apple Software Renderer" matches "software
// renderer".
bool IsCpuOpenGl(std::string_view glRenderer) {
  const std::string name = lowered(glRenderer);
  for (std::string_view cpu :
       {"llvmpipe", "softpipe", "swiftshader", "software renderer", "software rasterizer"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

bool DrawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (namedByUser() || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  // A substring search, so "opengles2" passes as well as "opengl".
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  // If the function or its string is unavailable, the renderer counts as not drawing on the CPU.
  auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && IsCpuOpenGl(reinterpret_cast<const char*>(name));
}

bool PrefersSoftware() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (namedByUser() || !current) return false;
  const std::string_view driver(current);
  return driver == "offscreen" || (isLinuxDesktop(driver) && !hasRenderNode());
}

}  // namespace engine::sdl
