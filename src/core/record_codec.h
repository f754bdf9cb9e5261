#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <span>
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
// A record of a newer version than the reader's is refused as such ("made by a newer version").
namespace core {

// Append-only: a later version must still read every earlier one. The arrays grow at their
// ends (a new zoo, habitat kind, research item): a record from before reads with the new
// elements at their initial values. Any other change (a member renamed, elements moved) raises
// the version and adds a step to kRecordMigrations.
inline constexpr int kRecordVersion = 1;

// A step that brings the JSON of a record of an older version to `toVersion`'s form before it
// is read (for instance RenameMember).
struct RecordMigration {
  int toVersion;
  void (*apply)(nlohmann::json& record);
};
// Oldest first; none yet: version 1 is the first.
inline constexpr std::array<RecordMigration, 0> kRecordMigrations{};

// The version a reader knows and the steps that bring older records to it.
struct RecordVersions {
  int today = kRecordVersion;
  std::span<const RecordMigration> steps = kRecordMigrations;
};

// Moves a member to its new name (nothing when the record lacks it).
void RenameMember(nlohmann::json& record, const char* before, const char* now);
// The version a record's text says it has; 0 when it says none.
int RecordVersionOf(std::string_view text);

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
std::string decodeRecord(std::string_view text, GameData& record,
                         const RecordVersions& versions = {});
std::string decodeRecord(std::string_view text, LevelData& record,
                         const RecordVersions& versions = {});
std::string decodeRecord(std::string_view text, Statistics& record,
                         const RecordVersions& versions = {});
std::string decodeRecord(std::string_view text, EarnedAchievements& record,
                         const RecordVersions& versions = {});
std::string decodeRecord(std::string_view text, SeasonRecord& record,
                         const RecordVersions& versions = {});

// What decodeRecord would refuse in the record's text, or an empty string when it would load.
std::string recordProblem(const GameData& record);
std::string recordProblem(const LevelData& record);
std::string recordProblem(const Statistics& record);
std::string recordProblem(const EarnedAchievements& record);
std::string recordProblem(const SeasonRecord& record);

}  // namespace core
