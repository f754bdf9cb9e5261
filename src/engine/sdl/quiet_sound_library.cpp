#include "engine/sdl/quiet_sound_library.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine::sdl {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

void ignoreLine(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

}  // namespace

void QuietSoundLibrary() {
  // SDL opens the same library later, and the handler set here stays with it. Without the
  // library there is nothing to quieten.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  using SetHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler")))
    set(&ignoreLine);
}
#else
void QuietSoundLibrary() {}
#endif

}  // namespace engine::sdl
