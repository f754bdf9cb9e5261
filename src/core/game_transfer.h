#pragma once
#include "core/save_code.h"

namespace engine {
class Prefs;
}

// Between the game in play and a saved game (the content of a save code).
namespace core {

// The game as it stands: the records and the statistics in memory, the progress preferences.
SavedGame CurrentSavedGame(const engine::Prefs& prefs);

// Puts a saved game in place of the current one: the records and the statistics in memory and
// in their files, and the progress preferences. False when the files do not hold it afterwards
// (a write failed); the caller then puts the previous game back the same way.
bool InstallSavedGame(const SavedGame& saved, engine::Prefs& prefs);

}  // namespace core
