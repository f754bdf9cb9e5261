#include <memory>
#include <string>
#include <utility>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "core/record_codec.h"
#include "core/save_store.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

std::unique_ptr<core::SaveStore> saveStore;
engine::Files* boundFiles = nullptr;
const engine::Clock* boundClock = nullptr;
engine::Prefs* boundPrefs = nullptr;
engine::Log* boundLog = nullptr;

// The per-zoo operations need a zoo index they can use; anything else is a fault elsewhere that
// must not write outside the records.
bool ValidIndex(int index, int count, const char* what) {
  if (index >= 0 && index < count) return true;
  if (boundLog)
    boundLog->error(std::string(what) + " " + std::to_string(index) + " is out of range");
  return false;
}

bool ActiveZooValid() {
  return ValidIndex(Defines::iActiveZoo, Defines::ZOO_COUNT, "zoo");
}

void ClearHabitatRows(std::array<AmountPair, core::kHabitatRows>& rows, int zoo) {
  for (int tile = 0; tile < Defines::TILES_PER_LEVEL; ++tile)
    rows[static_cast<size_t>(zoo * Defines::TILES_PER_LEVEL + tile)] = {0, 0};
}

// The records whose saves wait for the end of the engine's step (the bound files hold their
// writes): each is written once then, as it stands. A load of any record, or a check of the
// files, writes them first: a load never reads a file older than what was saved before it.
struct HeldRecords final : engine::HeldWriter {
  bool game = false, level = false, statistics = false, achievements = false,
       seasonStatistics = false, season = false;
  void writeHeld() override;
};
HeldRecords held;

// Saves one record now, or marks it held while the files hold their writes.
template <typename Record>
void SaveOrHold(bool& heldFlag, const char* name, const Record& record) {
  if (!saveStore) return;
  if (boundFiles->held().holding()) {
    heldFlag = true;
    return;
  }
  heldFlag = false;
  saveStore->save(name, record);
}

// Writes a record whose save is held.
template <typename Record>
void WriteIfHeld(bool& heldFlag, const char* name, const Record& record) {
  if (!std::exchange(heldFlag, false) || !saveStore) return;
  saveStore->save(name, record);
}

void HeldRecords::writeHeld() {
  WriteIfHeld(game, core::kGameDataFile, Defines::data);
  WriteIfHeld(level, core::kLevelDataFile, Defines::lvlData);
  WriteIfHeld(statistics, core::kStatisticsFile, Tally::record);
  WriteIfHeld(achievements, core::kAchievementsFile, Achievements::record);
  WriteIfHeld(seasonStatistics, core::kSeasonStatisticsFile, Tally::season);
  WriteIfHeld(season, core::kSeasonFile, Season::record);
}

template <typename Record>
bool FileHolds(const char* name, const Record& record) {
  const auto text = boundFiles->read(name, core::kMaxSaveBytes);
  Record onDisk{};
  return text && core::decodeRecord(*text, onDisk).empty() && onDisk == record;
}

// The season record is first written at a season's finale: no file holds a first season.
bool SeasonFileHolds() {
  return FileHolds(core::kSeasonFile, Season::record) ||
         (!boundFiles->exists(core::kSeasonFile) && Season::record == SeasonRecord{});
}

}  // namespace

void Defines::UseStorage(engine::Files* files, engine::Prefs* prefs, engine::Log* log) {
  held.writeHeld();  // to the files they were held for
  saveStore.reset();
  if (files) {
    saveStore = std::make_unique<core::SaveStore>(*files, log);
    files->held().add(held);
  }
  boundClock = nullptr;  // bound again by UseClock, for these files
  Achievements::UseClock(nullptr);
  boundFiles = files;
  boundPrefs = prefs;
  boundLog = log;
}

void Defines::UseClock(const engine::Clock* clock) {
  boundClock = clock;
  if (saveStore) saveStore->useClock(clock);
}

bool Defines::TakeRestoredNotice() {
  return saveStore && !saveStore->takeRestored().empty();
}

void Defines::LoadData() {
  held.writeHeld();
  if (saveStore) saveStore->load(core::kGameDataFile, data);
}

void Defines::SaveData() {
  SaveOrHold(held.game, core::kGameDataFile, data);
}

void Defines::LoadGameData() {
  held.writeHeld();
  if (saveStore) saveStore->load(core::kLevelDataFile, lvlData);
}

void Defines::SaveGameData() {
  SaveOrHold(held.level, core::kLevelDataFile, lvlData);
}

void Defines::LoadStatistics() {
  held.writeHeld();
  if (!saveStore) return;
  saveStore->load(core::kStatisticsFile, Tally::record);
  // A game from before seasons has played its first season all along.
  Tally::season = Tally::record;
  saveStore->load(core::kSeasonStatisticsFile, Tally::season);
}

void Defines::SaveStatistics() {
  SaveOrHold(held.statistics, core::kStatisticsFile, Tally::record);
  SaveOrHold(held.seasonStatistics, core::kSeasonStatisticsFile, Tally::season);
}

void Defines::LoadSeason() {
  held.writeHeld();
  if (saveStore) saveStore->load(core::kSeasonFile, Season::record);
}

void Defines::SaveSeason() {
  SaveOrHold(held.season, core::kSeasonFile, Season::record);
}

void Defines::LoadAchievements() {
  held.writeHeld();
  if (saveStore) saveStore->load(core::kAchievementsFile, Achievements::record);
}

void Defines::SaveAchievements() {
  SaveOrHold(held.achievements, core::kAchievementsFile, Achievements::record);
}

bool Defines::FilesHoldTheRecords() {
  if (boundFiles) boundFiles->held().writeAll();
  return boundFiles && FileHolds(core::kGameDataFile, data) &&
         FileHolds(core::kLevelDataFile, lvlData) &&
         FileHolds(core::kStatisticsFile, Tally::record) &&
         FileHolds(core::kSeasonStatisticsFile, Tally::season) && SeasonFileHolds();
}

void Defines::SaveTotalCoins() {
  if (!ActiveZooValid()) return;
  data.fMoneyPerZoo[static_cast<size_t>(iActiveZoo)] = ToPair(_nbTotalCoins);
  SaveData();
}

void Defines::ResetMoneyPerZoo() {
  if (!ActiveZooValid()) return;
  AmountPair& money = data.fMoneyPerZoo[static_cast<size_t>(iActiveZoo)];
  money = {core::kStartMoney, 0};
  SaveData();
  _nbTotalCoins = FromPair(money);
}

void Defines::SaveOutletEarning(const Numbers& n, int idx) {
  if (!ValidIndex(idx, core::kHabitatRows, "habitat row")) return;
  lvlData.fEarningsPerOutlet[static_cast<size_t>(idx)] = ToPair(n);
  SaveGameData();
}

void Defines::SaveGlobals() {
  if (boundPrefs) boundPrefs->setInt(_sGlobalKey, bMusic ? 1 : 0);
}

void Defines::LoadGlobals() {
  if (!boundPrefs) return;
  bMusic = boundPrefs->getInt(_sGlobalKey, PrefKeys::MUSIC_DEFAULT) != 0;
  bEffectsApart = boundPrefs->hasKey(PrefKeys::EFFECTS);
  bEffects = bEffectsApart ? boundPrefs->getInt(PrefKeys::EFFECTS, 1) != 0 : bMusic;
  const int notation = boundPrefs->getInt(PrefKeys::NOTATION, PrefKeys::NOTATION_DEFAULT);
  Numbers::SetNotation(notation >= 0 && notation < core::kNotationCount
                           ? static_cast<core::Notation>(notation)
                           : core::Notation::Letters);
  strLanguage = boundPrefs->getString(PrefKeys::LANGUAGE, "");
}

void Defines::SetMusic(bool on) {
  bMusic = on;
  if (!bEffectsApart) bEffects = on;
  SaveGlobals();
}

void Defines::SetEffects(bool on) {
  bEffects = on;
  bEffectsApart = true;
  if (boundPrefs) boundPrefs->setInt(PrefKeys::EFFECTS, on ? 1 : 0);
}

void Defines::SetNotation(core::Notation notation) {
  Numbers::SetNotation(notation);
  if (boundPrefs) boundPrefs->setInt(PrefKeys::NOTATION, static_cast<int>(notation));
}

void Defines::SetLanguage(const std::string& code) {
  strLanguage = code;
  if (boundPrefs) boundPrefs->setString(PrefKeys::LANGUAGE, code);
}

void Defines::ResetEarningsOutlet() {
  if (!ActiveZooValid()) return;
  ClearHabitatRows(lvlData.fEarningsPerOutlet, iActiveZoo);
  lvlData.iTimeSave[static_cast<size_t>(iActiveZoo)].fill(0);
  SaveGameData();
}

void Defines::ResetMainBuilding() {
  if (!ActiveZooValid()) return;
  const auto z = static_cast<size_t>(iActiveZoo);
  data.iBonusLevels[z].fill(0);
  data.fBonusMultiplicator[z].fill(1.0f);
  ClearHabitatRows(data.fUpgrades, iActiveZoo);
  data.iBusFrequency[z] = GAIN_TIME;
}
