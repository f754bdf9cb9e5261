#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/numbers.h"

namespace engine {
class Clock;
class Files;
class Log;
class Prefs;
}  // namespace engine
namespace core {
class SaveStore;
}

// The operations that keep the shared state in the save files and the preferences. Each is a
// request to the one owner of the saves (core::SaveStore, made by UseStorage), which writes the
// records changed in a step as one commit at its end.
namespace Defines {
// Binds the save files and the preferences; null pointers mean no storage (saves do nothing,
// loads keep the records). Unbinds the backups' clock and the achievements' one.
void UseStorage(engine::Files* files, engine::Prefs* prefs, engine::Log* log);
// The owner of the saves; null without storage.
core::SaveStore* Saves();
// The clock whose days decide when the saves' backups are kept; null: no backups.
void UseClock(const engine::Clock* clock);
// How old, in seconds, the backup was that a damaged record was restored from since the last
// call (the oldest, when several were); nothing when none was.
std::optional<int64_t> TakeRestoredBackupAge();
void LoadData();
void SaveData();
void LoadGameData();
void SaveGameData();
void SaveTotalCoins();
// The statistics records (Tally::record and Tally::season) in their own files.
void LoadStatistics();
void SaveStatistics();
// The achievements earned (Achievements::record) in their own file.
void LoadAchievements();
void SaveAchievements();
// The season record (Season::record).
void LoadSeason();
void SaveSeason();
// Whether the record files hold the records in memory (false without storage).
bool FilesHoldTheRecords();
void ResetMoneyPerZoo();
void SaveOutletEarning(const Numbers& n, int idx);
void SaveGlobals();
// Reads the sound switches, the notation and the chosen language from the preferences.
void LoadGlobals();
// The player's settings; each is kept in the preferences at once.
void SetMusic(bool on);
void SetEffects(bool on);
void SetNotation(core::Notation notation);
void SetLanguage(const std::string& code);
void ResetEarningsOutlet();
void ResetMainBuilding();
}  // namespace Defines
