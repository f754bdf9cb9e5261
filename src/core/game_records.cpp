/*
 * Pairs each global record with the constant that names its file; a new record needs its own line
 * here before this call registers it.
 */
#include "core/game_records.h"

#include "core/achievements.h"
#include "core/defines_state.h"
#include "core/save_store.h"
#include "core/season.h"
#include "core/tally.h"

namespace core {

void AddGameRecords(SaveStore& store) {
  store.add(kGameDataFile, Defines::data);
  store.add(kLevelDataFile, Defines::lvlData);
  store.add(kStatisticsFile, Tally::record);
  store.add(kSeasonStatisticsFile, Tally::season);
  store.add(kSeasonFile, Season::record);
  store.add(kAchievementsFile, Achievements::record);
}

}  // namespace core
