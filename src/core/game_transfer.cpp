/*
 * Copies the progress between the global records plus the preferences and one SavedGame value, in
 * both directions. An absent preference travels as an empty optional and is deleted again on
 * install, so absence survives the round trip.
 */
#include "core/game_transfer.h"

#include <string>

#include "core/achievements.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/prefs.h"

namespace core {
namespace {

// The order matters: entry i here belongs to element i of ProgressPrefs::wheelStart, both when
// reading and when writing.
constexpr std::array<const char*, 6> kWheelStartKeys = {
    PrefKeys::BONUS_WHEEL_YEAR, PrefKeys::BONUS_WHEEL_MONTH,  PrefKeys::BONUS_WHEEL_DAY,
    PrefKeys::BONUS_WHEEL_HOUR, PrefKeys::BONUS_WHEEL_MINUTE, PrefKeys::BONUS_WHEEL_SECOND};

// Keeps an absent key apart from one that holds 0, which getInt alone could not do.
std::optional<int> IntOf(const engine::Prefs& prefs, const char* key) {
  if (!prefs.hasKey(key)) return std::nullopt;
  return prefs.getInt(key, 0);
}

void PutInt(engine::Prefs& prefs, const char* key, const std::optional<int>& value) {
  if (value)
    prefs.setInt(key, *value);
  else
    prefs.deleteKey(key);
}

}  // namespace

SavedGame CurrentSavedGame(const engine::Prefs& prefs) {
  // The values follow the member order of SavedGame; the {} leaves the preferences empty, so
  // whatever is not found below stays absent.
  SavedGame saved{Defines::data,  Defines::lvlData, Tally::record,       {},
                  Season::record, Tally::season,    Achievements::record};
  ProgressPrefs& p = saved.prefs;
  p.tutorial = IntOf(prefs, PrefKeys::TUTORIAL);
  p.mapTutorial = IntOf(prefs, PrefKeys::MAP_TUTORIAL);
  // The year alone decides whether there is a start; another part that is missing reads as the
  // default 0.
  if (prefs.getInt(PrefKeys::BONUS_WHEEL_YEAR, PrefKeys::BONUS_WHEEL_MISSING_YEAR) !=
      PrefKeys::BONUS_WHEEL_MISSING_YEAR) {
    std::array<int, 6> start{};
    for (size_t i = 0; i < start.size(); ++i)
      start[i] = prefs.getInt(kWheelStartKeys[i], PrefKeys::BONUS_WHEEL_TIME_DEFAULT);
    p.wheelStart = start;
  }
  if (prefs.hasKey(PrefKeys::BONUS_WHEEL_TEXT))
    p.wheelText = prefs.getString(PrefKeys::BONUS_WHEEL_TEXT, PrefKeys::BONUS_WHEEL_TEXT_DEFAULT);
  if (prefs.hasKey(PrefKeys::BONUS_WHEEL_FACTOR))
    p.wheelFactor =
        prefs.getFloat(PrefKeys::BONUS_WHEEL_FACTOR, PrefKeys::BONUS_WHEEL_FACTOR_DEFAULT);
  return saved;
}

bool InstallSavedGame(const SavedGame& saved, engine::Prefs& prefs) {
  // The save calls below take no arguments, so the records must hold the new game before the first
  // of them runs.
  Defines::data = saved.game;
  Defines::lvlData = saved.level;
  Tally::record = saved.stats;
  Tally::season = saved.seasonStats;
  Season::record = saved.season;
  Achievements::record = saved.achievements;
  Defines::SaveData();
  Defines::SaveGameData();
  Defines::SaveStatistics();
  Defines::SaveSeason();
  Defines::SaveAchievements();
  const ProgressPrefs& p = saved.prefs;
  PutInt(prefs, PrefKeys::TUTORIAL, p.tutorial);
  PutInt(prefs, PrefKeys::MAP_TUTORIAL, p.mapTutorial);
  // Without a start all six keys go, the year among them, so CurrentSavedGame finds no start
  // afterwards either.
  for (size_t i = 0; i < kWheelStartKeys.size(); ++i)
    PutInt(prefs, kWheelStartKeys[i],
           p.wheelStart ? std::optional<int>((*p.wheelStart)[i]) : std::nullopt);
  if (p.wheelText)
    prefs.setString(PrefKeys::BONUS_WHEEL_TEXT, *p.wheelText);
  else
    prefs.deleteKey(PrefKeys::BONUS_WHEEL_TEXT);
  if (p.wheelFactor)
    prefs.setFloat(PrefKeys::BONUS_WHEEL_FACTOR, *p.wheelFactor);
  else
    prefs.deleteKey(PrefKeys::BONUS_WHEEL_FACTOR);
  // Nothing is rolled back here on false: memory and preferences have already been changed.
  return Defines::FilesHoldTheRecords();
}

}  // namespace core
