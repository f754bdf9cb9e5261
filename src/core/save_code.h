#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/achievement_record.h"
#include "core/game_data.h"
#include "core/season_record.h"
#include "core/statistics.h"

// The whole game as one line of text a player can copy to another device or keep:
//
//   ZOO-SAVE-<version>:<payload in base64url, no padding>:<CRC-32 of the payload, 8 hex digits>
//
// The payload is a JSON object {"version":2,"game":{...},"level":{...},"stats":{...},
// "season":{...},"seasonStats":{...},"achievements":{...},"prefs":{...}}: the records in their
// save-file encoding and the preferences that are part of the progress. A code of version 1, from
// before seasons, has no season records: it reads as a first season whose statistics are the
// whole history. Without achievements (version 1, and the first codes of version 2) it reads as
// none earned: the map earns again, dated that day, what its records reach. The text
// depends on nothing of the platform (no locale, no width of long, no platform formatting), so
// desktop and browser builds read each other's codes. Whitespace in a pasted code is ignored.
namespace core {

inline constexpr int kSaveCodeVersion = 2;
inline constexpr std::string_view kSaveCodePrefix = "ZOO-SAVE-";
// Where an exported code is written too (a browser may refuse the clipboard), and where the game
// in place is kept before an import replaces it, as a code that imports it back.
inline constexpr const char* kSaveCodeFile = "/zoo-save.txt";
inline constexpr const char* kBeforeImportFile = "/zoo-save-before-import.txt";
// A code takes a few KB; anything far larger is not one.
inline constexpr std::size_t kMaxSaveCodeBytes = 1 << 20;

// The preferences that belong to the progress; absent ones are absent in the code too.
struct ProgressPrefs {
  std::optional<int> tutorial;
  std::optional<int> mapTutorial;
  // Start of the last wheel bonus: year, month, day, hour, minute, second.
  std::optional<std::array<int, 6>> wheelStart;
  std::optional<std::string> wheelText;
  std::optional<float> wheelFactor;

  friend bool operator==(const ProgressPrefs&, const ProgressPrefs&) = default;
};

struct SavedGame {
  GameData game;
  LevelData level;
  Statistics stats;
  ProgressPrefs prefs;
  SeasonRecord season;
  Statistics seasonStats;
  EarnedAchievements achievements;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Why a text is not a code the game can take.
enum class CodeProblem {
  None,
  NotACode,      // not a save code of this game at all
  NewerVersion,  // written by a later version of the game
  Damaged,       // its checksum or its letters do not hold: cut short, mistyped
  BadValues,     // whole, but holding what the game cannot use (a value out of range ...)
};

std::string EncodeSaveCode(const SavedGame& saved);
// The code that carries a payload, with its version and checksum.
std::string CodeOfPayload(std::string_view payload);
// Fills `saved` only when the whole code is good; otherwise `saved` is left as it was and
// `detail` tells what is wrong, for the log.
CodeProblem DecodeSaveCode(std::string_view text, SavedGame& saved, std::string& detail);

// Whether a text looks like a save code at all (its prefix, after any whitespace).
bool LooksLikeSaveCode(std::string_view text);

}  // namespace core
