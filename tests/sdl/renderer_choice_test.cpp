/*
 * Checks that OpenGL renderer names are sorted into CPU and hardware ones, and that a window on
 * SDL's offscreen driver draws in software.
 */
#include "engine/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/headless.h"
#include "engine/sdl/window.h"
#include "portable.h"

namespace {

TEST(RendererChoice, TellsCpuOpenGlFromHardware) {
  using engine::sdl::IsCpuOpenGl;
  // The AMD name contains "LLVM" yet is hardware, so matching that word alone would fail; an empty
  // name counts as not CPU.
  const struct {
    const char* glRenderer;
    bool cpu;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Apple Software Renderer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCpuOpenGl(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(RendererChoice, OffscreenWindowDrawsInSoftware) {
  // Must come before the window opens, as SDL reads the variable when its video starts.
  portable::SetVariable("SDL_VIDEODRIVER", "offscreen", false);
  engine::TempDir dir;
  engine::Headless h(dir.path());
  engine::sdl::WindowOptions options;
  options.vsync = false;
  engine::sdl::Window window;
  ASSERT_TRUE(window.open(options, h.engine));
  EXPECT_EQ(window.rendererName(), "software");
}

}  // namespace
