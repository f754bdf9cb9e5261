/*
 * Moves the shared records and settings between memory and storage. Record loads and saves pass by
 * file name to one store, which UseStorage creates, so it has to run before them; settings go
 * straight to the preferences. The operations on the active zoo check its index first, then change
 * the records in memory. Without storage those changes still happen and only the writing is
 * skipped.
 */
#include <memory>
#include <string>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/game_records.h"
#include "core/pref_keys.h"
#include "core/save_store.h"
#include "core/tally.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

// The one owner of the saves (null without storage); the functions below are requests to it.
std::unique_ptr<core::SaveStore> saveStore;

// The per-zoo operations need a zoo index they can use; anything else is a fault elsewhere that
// must not write outside the records.
bool ValidIndex(int index, int count, const char* what) {
  if (index >= 0 && index < count) return true;
  if (saveStore && saveStore->log())
    saveStore->log()->error(std::string(what) + " " + std::to_string(index) + " is out of range");
  return false;
}

bool ActiveZooValid() {
  return ValidIndex(Defines::iActiveZoo, Defines::ZOO_COUNT, "zoo");
}

// The caller checks zoo first. Zoo 1 clears rows 14 to 27; a mantissa of 0 makes the start price
// or base income apply again.
void ClearHabitatRows(std::array<AmountPair, core::kHabitatRows>& rows, int zoo) {
  for (int tile = 0; tile < Defines::TILES_PER_LEVEL; ++tile)
    rows[static_cast<size_t>(zoo * Defines::TILES_PER_LEVEL + tile)] = {0, 0};
}

engine::Prefs* BoundPrefs() {
  return saveStore ? saveStore->prefs() : nullptr;
}

void Load(const char* name) {
  if (saveStore) saveStore->load(name);
}

void Save(const char* name) {
  if (saveStore) saveStore->save(name);
}

}  // namespace

void Defines::UseStorage(engine::Files* files, engine::Prefs* prefs, engine::Log* log) {
  saveStore.reset();  // what waits is written to the files it was made for
  Achievements::UseClock(nullptr);
  if (!files) return;
  saveStore = std::make_unique<core::SaveStore>(*files, prefs, log);
  core::AddGameRecords(*saveStore);
}

core::SaveStore* Defines::Saves() {
  return saveStore.get();
}

void Defines::UseClock(const engine::Clock* clock) {
  if (saveStore) saveStore->useClock(clock);
}

std::optional<int64_t> Defines::TakeRestoredBackupAge() {
  return saveStore ? saveStore->takeRestoredAge() : std::nullopt;
}

void Defines::LoadData() {
  Load(core::kGameDataFile);
}

void Defines::SaveData() {
  Save(core::kGameDataFile);
}

void Defines::LoadGameData() {
  Load(core::kLevelDataFile);
}

void Defines::SaveGameData() {
  Save(core::kLevelDataFile);
}

void Defines::LoadStatistics() {
  // Without storage the copy below would still run and replace the season in memory with the whole
  // record, so this stops first.
  if (!saveStore) return;
  Load(core::kStatisticsFile);
  // A game from before seasons has played its first season all along.
  Tally::season = Tally::record;
  Load(core::kSeasonStatisticsFile);
}

void Defines::SaveStatistics() {
  Save(core::kStatisticsFile);
  Save(core::kSeasonStatisticsFile);
}

void Defines::LoadSeason() {
  Load(core::kSeasonFile);
}

void Defines::SaveSeason() {
  Save(core::kSeasonFile);
}

void Defines::LoadAchievements() {
  Load(core::kAchievementsFile);
}

void Defines::SaveAchievements() {
  Save(core::kAchievementsFile);
}

bool Defines::FilesHoldTheRecords() {
  return saveStore && saveStore->filesHoldTheRecords();
}

void Defines::SaveTotalCoins() {
  if (!ActiveZooValid()) return;
  // The running total is kept outside the record, so it must be copied into the active zoo's entry
  // before the save.
  data.fMoneyPerZoo[static_cast<size_t>(iActiveZoo)] = ToPair(_nbTotalCoins);
  SaveData();
}

void Defines::ResetMoneyPerZoo() {
  if (!ActiveZooValid()) return;
  AmountPair& money = data.fMoneyPerZoo[static_cast<size_t>(iActiveZoo)];
  money = {core::kStartMoney, 0};
  SaveData();
  // Read back from the record just reset, so the running total and the saved entry agree.
  _nbTotalCoins = FromPair(money);
}

void Defines::SaveOutletEarning(const Numbers& n, int idx) {
  // The row counts across zoos: tile 5 of zoo 2 is 2 * 14 + 5 = 33, and 83 is the last.
  if (!ValidIndex(idx, core::kHabitatRows, "habitat row")) return;
  lvlData.fEarningsPerOutlet[static_cast<size_t>(idx)] = ToPair(n);
  SaveGameData();
}

void Defines::SaveGlobals() {
  if (BoundPrefs()) BoundPrefs()->setInt(_sGlobalKey, bMusic ? 1 : 0);
}

void Defines::LoadGlobals() {
  if (!BoundPrefs()) return;
  bMusic = BoundPrefs()->getInt(_sGlobalKey, PrefKeys::MUSIC_DEFAULT) != 0;
  bEffectsApart = BoundPrefs()->hasKey(PrefKeys::EFFECTS);
  // Needs bMusic read first: with no effects key stored, the effects copy the music switch.
  bEffects = bEffectsApart ? BoundPrefs()->getInt(PrefKeys::EFFECTS, 1) != 0 : bMusic;
  const int notation = BoundPrefs()->getInt(PrefKeys::NOTATION, PrefKeys::NOTATION_DEFAULT);
  // A stored number outside the known notations falls back to Letters instead of being cast to an
  // invalid value.
  Numbers::SetNotation(notation >= 0 && notation < core::kNotationCount
                           ? static_cast<core::Notation>(notation)
                           : core::Notation::Letters);
  strLanguage = BoundPrefs()->getString(PrefKeys::LANGUAGE, "");
}

void Defines::SetMusic(bool on) {
  bMusic = on;
  // Changed in memory only. Writing the effects key here would make the next LoadGlobals treat the
  // two switches as set apart.
  if (!bEffectsApart) bEffects = on;
  SaveGlobals();
}

void Defines::SetEffects(bool on) {
  bEffects = on;
  // Even choosing the value already in force ends the link to the music switch; the key written
  // below keeps it ended after a restart.
  bEffectsApart = true;
  if (BoundPrefs()) BoundPrefs()->setInt(PrefKeys::EFFECTS, on ? 1 : 0);
}

void Defines::SetNotation(core::Notation notation) {
  Numbers::SetNotation(notation);
  if (BoundPrefs()) BoundPrefs()->setInt(PrefKeys::NOTATION, static_cast<int>(notation));
}

void Defines::SetLanguage(const std::string& code) {
  strLanguage = code;
  if (BoundPrefs()) BoundPrefs()->setString(PrefKeys::LANGUAGE, code);
}

void Defines::ResetEarningsOutlet() {
  if (!ActiveZooValid()) return;
  ClearHabitatRows(lvlData.fEarningsPerOutlet, iActiveZoo);
  // A year of 0 means no stamp, so the zoo counts as not visited yet.
  lvlData.iTimeSave[static_cast<size_t>(iActiveZoo)].fill(0);
  SaveGameData();
}

// Puts the active zoo's research, price growth, habitat prices and bus interval back to their
// start values. It changes memory only; SaveData has to follow for the file to get them.
void Defines::ResetMainBuilding() {
  if (!ActiveZooValid()) return;
  const auto z = static_cast<size_t>(iActiveZoo);
  data.iBonusLevels[z].fill(0);
  data.fBonusMultiplicator[z].fill(1.0f);
  ClearHabitatRows(data.fUpgrades, iActiveZoo);
  data.iBusFrequency[z] = GAIN_TIME;
}
