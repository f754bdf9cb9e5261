#pragma once
#include <filesystem>
#include <string>

// What the window program asks the operating system for through SDL: the data folder, the
// player's language, and a message box for errors before the window opens.
namespace engine::sdl {

// The per-user folder for saves and preferences (created if missing). When the system has
// none to offer, a folder "zoo-data" in the current directory.
std::filesystem::path PreferencePath();

// The English name of the player's preferred language ("German", "Portuguese" ...), from the
// system's preferred locales, else from the environment; "English" when neither says anything.
std::string PreferredLanguageName();

// Shows a message box with an error and waits until the player closes it. Shows nothing with
// the offscreen and dummy video drivers, where nobody could close it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
