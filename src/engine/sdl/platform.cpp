/*
 * Wraps a few SDL system queries, falling back to the engine's own helpers when SDL returns
 * nothing usable.
 */
#include "engine/sdl/platform.h"

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/system_language.h"
#include "engine/user_folder.h"
#include "engine/utf8_path.h"

namespace engine::sdl {

std::filesystem::path PreferencePath() {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "zoo"), SDL_free);
  if (path) return PathFromUtf8(path.get());
  return CurrentDirectoryDataFolder();
}

std::string PreferredLanguageName() {
  std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends the list with an entry whose language is null, so an empty list fails here too; only
  // the first, most preferred entry counts.
  if (locales && locales.get()[0].language && *locales.get()[0].language)
    return LanguageNameForCode(locales.get()[0].language);
  return LanguageOfSystem();
}

void ShowErrorBox(const std::string& title, const std::string& text) {
  // SDL counts subsystem starts, so the quit below undoes just this one and leaves video already
  // in use running.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy")
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::sdl
