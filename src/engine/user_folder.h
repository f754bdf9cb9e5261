#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

// Where a desktop keeps a program's saves and preferences for its user.
namespace engine {

// The per-user data folder of an application, with the folders that were missing made. On
// POSIX "$XDG_DATA_HOME/APP/" or else "$HOME/.local/share/APP/", open to the user alone (nothing
// when neither variable is set); on Windows "%APPDATA%\APP\". Nothing when it cannot be made.
std::optional<std::filesystem::path> UserDataFolder(std::string_view app);

// The folder kept when the system offers none: "zoo-data" in the current directory (made if
// missing).
std::filesystem::path CurrentDirectoryDataFolder();

}  // namespace engine
