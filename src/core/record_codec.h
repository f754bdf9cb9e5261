#pragma once
#include <string>
#include <string_view>

#include "core/achievement_record.h"
#include "core/game_data.h"
#include "core/season_record.h"
#include "core/statistics.h"

// The save-file encoding of the records: one JSON object with a version number and one member
// per record member, e.g. {"version":1,"iZooData":[[0,...],...],...}.
//
// Reading is tolerant where that is safe and strict where a value could do harm: a member that
// is missing is left alone, an unknown member is ignored, but a member of the
// wrong shape or with a value outside what the game can produce makes the whole text unusable.
namespace core {

// Append-only: a later version must still read every earlier one.
inline constexpr int kRecordVersion = 1;

// Replaces `out` with the record's text. Returns how many non-finite numbers had to be written
// as 0 (JSON has no NaN or infinity).
int encodeRecord(const GameData& record, std::string& out);
int encodeRecord(const LevelData& record, std::string& out);
int encodeRecord(const Statistics& record, std::string& out);
int encodeRecord(const EarnedAchievements& record, std::string& out);
int encodeRecord(const SeasonRecord& record, std::string& out);

// Fills `record` from the text; members the text lacks keep the value `record` has (pass a new
// record for their initial values). Returns an empty string on success, otherwise what is
// wrong; `record` may then be partly filled and should be dropped.
std::string decodeRecord(std::string_view text, GameData& record);
std::string decodeRecord(std::string_view text, LevelData& record);
std::string decodeRecord(std::string_view text, Statistics& record);
std::string decodeRecord(std::string_view text, EarnedAchievements& record);
std::string decodeRecord(std::string_view text, SeasonRecord& record);

// What decodeRecord would refuse in the record's text, or an empty string when it would load.
std::string recordProblem(const GameData& record);
std::string recordProblem(const LevelData& record);
std::string recordProblem(const Statistics& record);
std::string recordProblem(const EarnedAchievements& record);
std::string recordProblem(const SeasonRecord& record);

}  // namespace core
