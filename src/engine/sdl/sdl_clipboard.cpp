#include "engine/sdl/sdl_clipboard.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

// SDL keeps a browser's clipboard text to itself; the page's own clipboard is the system's. A
// write is allowed shortly after the player's tap (the export button); the text read is what the
// player last pasted into the page (Ctrl+V), which page.js keeps.
bool SdlClipboard::setText(const std::string& text) {
  return EM_ASM_INT(
             {
               if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
               navigator.clipboard.writeText(UTF8ToString($0)).catch(function(){});
               return 1;
             },
             text.c_str()) != 0;
}

std::optional<std::string> SdlClipboard::text() const {
  // A wasm32 pointer is an int.
  std::unique_ptr<char, decltype(&free)> text(reinterpret_cast<char*>(EM_ASM_INT({
                                                const pasted = Module.zooPastedText;
                                                return pasted ? stringToNewUTF8(pasted) : 0;
                                              })),
                                              free);
  if (!text || !*text) return std::nullopt;
  return std::string(text.get());
}

#else

bool SdlClipboard::setText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlClipboard::text() const {
  if (!SDL_HasClipboardText()) return std::nullopt;
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (!text || !*text) return std::nullopt;
  return std::string(text.get());
}

#endif

}  // namespace engine::sdl
