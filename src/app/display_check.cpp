/*
 * Judges by three environment variables on Linux whether a window has anywhere to appear; on other
 * platforms the answer is always the empty text that means yes.
 */
#include "app/display_check.h"

#include <cstdlib>

namespace app {

#if defined(__linux__)
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

}  // namespace
#endif

std::string NoDisplayMessage() {
#if defined(__linux__)
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER")) return "";
  return "found no display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
         "  Play a script without a window:     zoo --headless --script FILE\n"
         "  Draw into an invisible window:      SDL_VIDEODRIVER=offscreen zoo ...\n"
         "  Play in a browser instead:          bash scripts/web.sh --serve";
#else
  return "";
#endif
}

}  // namespace app
