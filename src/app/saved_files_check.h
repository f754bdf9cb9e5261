#pragma once
#include <filesystem>
#include <string>

namespace app {

// A message for the player when a file of the saved game (the two records, the preferences) is
// there but cannot be read now: no permission, a link that leads nowhere or into a loop, an I/O
// error. The game must then not start, or its new game would be saved over the player's. Empty
// when every file can be read or is missing.
std::string UnreadableSaveMessage(const std::filesystem::path& dataDir);

// A message for the player when a record was made by a newer version of the game: it must then
// not start, or its records would be saved beside the newer ones. Empty otherwise.
std::string NewerSaveMessage(const std::filesystem::path& dataDir);

// Finishes a save of several files that a kill interrupted (engine::Files::commit), before
// anything is read. A message for the player when it cannot be finished (the files would mix
// two saves); empty when there was none or it is finished.
std::string UnfinishedSaveMessage(const std::filesystem::path& dataDir);

}  // namespace app
