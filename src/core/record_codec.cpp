#include "core/record_codec.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/defines.h"
#include "core/float_text.h"
#include "core/number_text.h"
#include "core/record_rules.h"
#include "engine/json_reader.h"
#include "engine/math.h"

namespace core {
namespace {

using nlohmann::json;

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, GameData>
void visitMembers(Record& r, Visitor& visit) {
  visit("iZooData", r.iZooData, IntsIn{0, Defines::TOP_PICTURE_STAGE});
  visit("iZooData2", r.iZooData2, IntsIn{0, Defines::MAX_LEVEL});
  visit("iBonusLevels", r.iBonusLevels, ResearchLevels{});
  visit("iUnlockedZoo", r.iUnlockedZoo, IntsIn{0, 2});
  visit("iBusFrequency", r.iBusFrequency, IntsIn{10, kStartBusInterval});
  visit("iStandActive", r.iStandActive, IntsIn{0, 1});
  visit("iPeoplePerZoo", r.iPeoplePerZoo, IntsIn{kStartVisitors, 75});
  visit("fMoneyPerZoo", r.fMoneyPerZoo, Amounts{.mayBeNegative = true});
  visit("fIncomePerZoo", r.fIncomePerZoo, Amounts{});
  visit("iOfflineTime", r.iOfflineTime, AnyValue{});
  visit("fUpgrades", r.fUpgrades, Amounts{});
  visit("fBonusMultiplicator", r.fBonusMultiplicator, FiniteFloats{});
  visit("iTapPercent", r.iTapPercent, IntsIn{1, kMaxTapPercent});
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, LevelData>
void visitMembers(Record& r, Visitor& visit) {
  visit("fEarningsPerOutlet", r.fEarningsPerOutlet, Amounts{});
  visit("iTimeSave", r.iTimeSave, TimeStamps{});
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, Statistics>
void visitMembers(Record& r, Visitor& visit) {
  const IntsIn count{0, INT_MAX};
  visit("iSecondsPlayed", r.iSecondsPlayed, count);
  visit("iSecondsPerZoo", r.iSecondsPerZoo, count);
  visit("fMoneyEarned", r.fMoneyEarned, Amount{});
  visit("iTaps", r.iTaps, count);
  visit("iLevelsBought", r.iLevelsBought, count);
  visit("iResearchBought", r.iResearchBought, count);
  visit("iHabitatsBuilt", r.iHabitatsBuilt, count);
  visit("iZoosCompleted", r.iZoosCompleted, count);
  visit("iWheelSpins", r.iWheelSpins, count);
  visit("fBestWheelFactor", r.fBestWheelFactor, WheelFactor{});
  visit("iLongestAwaySeconds", r.iLongestAwaySeconds, count);
  visit("fMostPaidAway", r.fMostPaidAway, Amount{});
  visit("iGameBegan", r.iGameBegan, DateOrNone{});
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, EarnedAchievements>
void visitMembers(Record& r, Visitor& visit) {
  for (int i = 0; i < achievements::kCount; ++i)
    visit(achievements::table::kAll[i].id, r.iEarnedOn[static_cast<std::size_t>(i)], DateOrNone{});
}

template <typename Record, typename Visitor>
requires std::same_as<std::remove_const_t<Record>, SeasonRecord>
void visitMembers(Record& r, Visitor& visit) {
  const IntsIn count{0, INT_MAX};
  visit("iSeason", r.iSeason, IntsIn{1, INT_MAX});
  visit("iStars", r.iStars, count);
  visit("iAchievementsAtStart", r.iAchievementsAtStart, count);
  visit("iFinales", r.iFinales, count);
  visit("fFinaleEarned", r.fFinaleEarned, Amounts{});
}

// Writing: hand-made JSON, since saves happen many times a minute.
// Most values of a record are single digits (stages, flags, levels of research).
void writeWhole(std::string& out, int value) {
  if (value >= 0 && value < 10)
    out += static_cast<char>('0' + value);
  else
    appendInt(out, value);
}

void writeValue(std::string& out, int value, int&) {
  writeWhole(out, value);
}

// The shortest exact form of a float, remembered by its bits: a record saved again
// mostly repeats its values, and formatting floats is the dearest step of a save.
std::string_view ShortestForm(float value) {
  struct Entry {
    uint32_t bits = 0;
    uint8_t length = 0;  // 0: empty, as every form has at least one character
    char text[kFloatTextSize];
  };
  constexpr int kIndexBits = 10;
  thread_local std::array<Entry, 1 << kIndexBits> remembered{};
  const uint32_t bits = engine::FloatBits(value);
  Entry& entry = remembered[(bits * 2654435769u) >> (32 - kIndexBits)];  // Fibonacci hashing
  if (entry.length == 0 || entry.bits != bits) {
    entry.bits = bits;
    entry.length = static_cast<uint8_t>(FormatShortest(entry.text, value) - entry.text);
  }
  return {entry.text, entry.length};
}

// Whole floats below this (exponents, counts, factors of 1) have the integer's digits as their
// shortest form; from 10^5 on the shortest form may be the exponent one ("1e+05").
constexpr float kPlainWholeLimit = 100000;

void writeValue(std::string& out, float value, int& nonFinite) {
  if (!std::isfinite(value)) {
    ++nonFinite;
    out += '0';
    return;
  }
  if (std::fabs(value) < kPlainWholeLimit && value == std::trunc(value) && !std::signbit(value)) {
    writeWhole(out, static_cast<int>(value));  // far cheaper for the common values
    return;
  }
  out += ShortestForm(value);
}

template <typename T, std::size_t N>
void writeValue(std::string& out, const std::array<T, N>& values, int& nonFinite) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i != 0) out += ',';
    writeValue(out, values[i], nonFinite);
  }
  out += ']';
}

// A member's text as last written, with the bytes it was written from: a record saved again
// mostly repeats its members, so only the changed ones are encoded anew. Kept per member type, so
// equal bytes always mean the same value.
struct MemberText {
  const void* type;
  const char* name;
  std::string bytes;
  std::string text;
  int nonFinite = 0;
};

// One address for each member type.
template <typename T>
constexpr char kTypeKey = 0;

// Every member's text in one table for each thread (not one for each member type): some systems
// fault at thread exit when a thread holds many thread-local objects with destructors. Members
// come in the same order at every save, so the entry after the last one found is tried first.
MemberText& RememberedText(const void* type, const char* name) {
  struct Table {
    std::vector<MemberText> members;
    size_t next = 0;
  };
  thread_local Table remembered;
  auto& members = remembered.members;
  const auto is = [&](const MemberText& m) { return m.type == type && m.name == name; };
  size_t at = remembered.next;
  if (at >= members.size() || !is(members[at]))
    at = static_cast<size_t>(std::find_if(members.begin(), members.end(), is) - members.begin());
  if (at == members.size()) members.push_back(MemberText{type, name, {}, {}, 0});
  remembered.next = at + 1;
  return members[at];
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  template <typename T, typename Rule>
  void operator()(const char* name, const T& member, const Rule&) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::string_view bytes{reinterpret_cast<const char*>(&member), sizeof member};
    MemberText& m = RememberedText(&kTypeKey<T>, name);
    if (m.bytes != bytes) {
      m.text = ",\"";
      m.text += name;
      m.text += "\":";
      m.nonFinite = 0;
      writeValue(m.text, member, m.nonFinite);
      m.bytes = bytes;
    }
    out_ += m.text;
    nonFinite_ += m.nonFinite;
  }
  int nonFinite() const { return nonFinite_; }

 private:
  std::string& out_;
  int nonFinite_ = 0;
};

// Reading: exact shapes and types; a number out of its type's range does not fit.
bool readValue(const json& j, int& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<int64_t>();
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Beyond float's range a number reads as infinite, which the rules then refuse.
bool readValue(const json& j, float& out) {
  if (!j.is_number()) return false;
  const auto v = j.get<double>();
  if (v > FLT_MAX)
    out = INFINITY;
  else if (v < -FLT_MAX)
    out = -INFINITY;
  else
    out = static_cast<float>(v);
  return true;
}

// A fixed group of numbers that never grows: an amount pair, a date, a time stamp.
template <typename T>
struct IsTuple : std::false_type {};
template <>
struct IsTuple<AmountPair> : std::true_type {};
template <>
struct IsTuple<std::array<int, 3>> : std::true_type {};
template <>
struct IsTuple<std::array<int, kTimeStampColumns>> : std::true_type {};

template <typename T, std::size_t N>
bool readValue(const json& j, std::array<T, N>& out, bool grows = true);

template <typename T>
bool readElement(const json& j, T& out) {
  if constexpr (std::is_arithmetic_v<T>)
    return readValue(j, out);
  else
    return readValue(j, out, !IsTuple<T>::value);
}

// The arrays hold one element per zoo, habitat, research item ..., and later versions only add
// elements at their ends: an array shorter than today's is from before an addition and grows
// with the elements `out` holds (the record's initial values). A longer one, or a tuple of
// another length, has the wrong shape.
template <typename T, std::size_t N>
bool readValue(const json& j, std::array<T, N>& out, bool grows) {
  if (!j.is_array() || j.size() > N || (!grows && j.size() != N)) return false;
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!readElement(j[i], out[i])) return false;
  return true;
}

class Reader {
 public:
  explicit Reader(const json& object) : object_(object) {}
  template <typename T, typename Rule>
  void operator()(const char* name, T& member, const Rule& accept) {
    if (!problem_.empty()) return;
    const auto found = object_.find(name);
    if (found == object_.end()) return;
    T decoded = member;
    if (!readValue(*found, decoded)) {
      problem_ = std::string(name) + " has the wrong shape";
    } else if (!accept(decoded)) {
      problem_ = std::string(name) + " holds a value out of range";
    } else {
      member = decoded;
    }
  }
  const std::string& problem() const { return problem_; }

 private:
  const json& object_;
  std::string problem_;
};

// A member as its text reads back: a number that is not finite is written as 0.
int AsWritten(int value) {
  return value;
}
float AsWritten(float value) {
  return std::isfinite(value) ? value : 0.0f;
}
template <typename T, std::size_t N>
std::array<T, N> AsWritten(const std::array<T, N>& values) {
  std::array<T, N> written{};
  for (std::size_t i = 0; i < N; ++i) written[i] = AsWritten(values[i]);
  return written;
}

// Applies the reading rules to a record in memory, member by member as its text would hold it.
class Checker {
 public:
  template <typename T, typename Rule>
  void operator()(const char* name, const T& member, const Rule& accept) {
    if (problem_.empty() && !accept(AsWritten(member)))
      problem_ = std::string(name) + " holds a value out of range";
  }
  const std::string& problem() const { return problem_; }

 private:
  std::string problem_;
};

template <typename Record>
std::string problemOf(const Record& record) {
  Checker checker;
  visitMembers(record, checker);
  return checker.problem();
}

template <typename Record>
int encode(const Record& record, std::string& out) {
  out.clear();
  out += "{\"version\":";
  appendInt(out, kRecordVersion);
  Writer writer(out);
  visitMembers(record, writer);
  out += "}\n";
  return writer.nonFinite();
}

template <typename Record>
std::string decode(std::string_view text, Record& record, const RecordVersions& versions) {
  if (text.empty()) return "it is empty";
  std::string problem;
  auto read = engine::ReadJson(text, problem);
  if (!read) return problem;
  json& j = *read;
  if (!j.is_object()) return "it is not a JSON object";
  const auto version = j.find("version");
  int v = 0;
  if (version == j.end() || !readValue(*version, v)) return "it has no version number";
  if (v > versions.today) return "it was made by a newer version (" + std::to_string(v) + ")";
  if (v < 1) return "its version " + std::to_string(v) + " is unknown";
  for (const RecordMigration& step : versions.steps)
    if (v < step.toVersion) step.apply(j);
  Reader reader(j);
  visitMembers(record, reader);
  return reader.problem();
}

}  // namespace

void RenameMember(nlohmann::json& record, const char* before, const char* now) {
  const auto found = record.find(before);
  if (found == record.end()) return;
  json value = std::move(*found);
  record.erase(before);
  record[now] = std::move(value);
}

int RecordVersionOf(std::string_view text) {
  std::string problem;
  const auto read = engine::ReadJson(text, problem);
  if (!read || !read->is_object()) return 0;
  const auto version = read->find("version");
  int v = 0;
  return version != read->end() && readValue(*version, v) ? v : 0;
}

int encodeRecord(const GameData& record, std::string& out) {
  return encode(record, out);
}
int encodeRecord(const LevelData& record, std::string& out) {
  return encode(record, out);
}
int encodeRecord(const Statistics& record, std::string& out) {
  return encode(record, out);
}
int encodeRecord(const EarnedAchievements& record, std::string& out) {
  return encode(record, out);
}
int encodeRecord(const SeasonRecord& record, std::string& out) {
  return encode(record, out);
}

std::string decodeRecord(std::string_view text, GameData& record, const RecordVersions& versions) {
  return decode(text, record, versions);
}
std::string decodeRecord(std::string_view text, LevelData& record, const RecordVersions& versions) {
  return decode(text, record, versions);
}
std::string decodeRecord(std::string_view text, Statistics& record,
                         const RecordVersions& versions) {
  return decode(text, record, versions);
}
std::string decodeRecord(std::string_view text, EarnedAchievements& record,
                         const RecordVersions& versions) {
  return decode(text, record, versions);
}
std::string decodeRecord(std::string_view text, SeasonRecord& record,
                         const RecordVersions& versions) {
  return decode(text, record, versions);
}

std::string recordProblem(const GameData& record) {
  return problemOf(record);
}
std::string recordProblem(const LevelData& record) {
  return problemOf(record);
}
std::string recordProblem(const Statistics& record) {
  return problemOf(record);
}
std::string recordProblem(const EarnedAchievements& record) {
  return problemOf(record);
}
std::string recordProblem(const SeasonRecord& record) {
  return problemOf(record);
}

}  // namespace core
