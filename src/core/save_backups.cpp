/*
 * Keeps older copies of a record's text in files beside it and finds the best one again on
 * request. Copies are stamped with their day and moment in front of the record's own members, and
 * the search ranks them by that stamp, not by file name. What was last kept is remembered per
 * record name, so the newest daily copy's day is read from disk once and then follows the writes.
 */
#include "core/save_backups.h"

#include <charconv>
#include <vector>

#include "core/save_store.h"
#include "engine/files.h"

namespace core {
namespace {

constexpr std::string_view kDayMember = "\"backupDay\":";
constexpr std::string_view kAtMember = "\"backupAt\":";

// 31 January 2026 becomes 20260131, so comparing two numbers compares the dates.
int DayNumber(const engine::DateTime& t) {
  return t.year * 10000 + t.month * 100 + t.day;
}

template <typename Number>
Number MemberOf(std::string_view text, std::string_view member) {
  const auto at = text.find(member);
  Number value = 0;
  if (at == std::string_view::npos) return value;
  // On failure from_chars leaves the value at 0, so a missing, malformed or overflowing number
  // reads as none.
  std::from_chars(text.data() + at + member.size(), text.data() + text.size(), value);
  return value;
}

// When a backup was kept; a daily one from before the moment was kept counts from its day's
// start.
int64_t KeptAt(std::string_view text) {
  if (const auto at = MemberOf<int64_t>(text, kAtMember); at > 0) return at;
  const int day = MemberOf<int>(text, kDayMember);
  return engine::DateTime{day / 10000, day / 100 % 100, day % 100, 0, 0, 0}.toSeconds();
}

// The record's text with the day and the moment in front of its members.
std::string Stamped(const std::string& text, const engine::DateTime& now) {
  const auto brace = text.find('{');
  if (brace == std::string::npos) return text;
  // The stamp ends in a comma, so a member must follow the brace, as a record's version does.
  return text.substr(0, brace + 1) + std::string(kDayMember) + std::to_string(DayNumber(now)) +
         "," + std::string(kAtMember) + std::to_string(now.toSeconds()) + "," +
         text.substr(brace + 1);
}

}  // namespace

std::string SaveBackups::SlotName(const std::string& name, int slot) {
  return name + ".backup" + std::to_string(slot);
}

std::string SaveBackups::StartName(const std::string& name) {
  return name + ".backup-start";
}

std::string SaveBackups::RecentName(const std::string& name) {
  return name + ".backup-recent";
}

int SaveBackups::newestDay(const std::string& name) {
  const auto known = newestDay_.find(name);
  if (known != newestDay_.end()) return known->second;
  const auto text = files_.read(SlotName(name, 1), kMaxSaveBytes);
  return newestDay_[name] = text ? MemberOf<int>(*text, kDayMember) : 0;
}

void SaveBackups::keepStart(const std::string& name, const std::string& text,
                            const engine::DateTime& loadedAt) {
  // Stamped with the moment of loading, so that newest ranks it by the age of its contents.
  files_.write(StartName(name), Stamped(text, loadedAt));
}

void SaveBackups::keep(const std::string& name, const std::string& text,
                       const engine::DateTime& now) {
  const int64_t seconds = now.toSeconds();
  const auto recent = recentAt_.find(name);
  // A clock put back also renews the copy; otherwise none would be kept until the clock had caught
  // up.
  if (recent == recentAt_.end() || seconds - recent->second >= kRecentSeconds ||
      seconds < recent->second) {
    if (files_.write(RecentName(name), Stamped(text, now))) recentAt_[name] = seconds;
  }
  const int day = DayNumber(now);
  if (day <= newestDay(name)) return;
  // Starts at the oldest: slot 2 goes to 3, then 1 to 2. The other way round, slot 1 would end up
  // in both.
  for (int slot = kKept; slot > 1; --slot) {
    const auto older = files_.read(SlotName(name, slot - 1), kMaxSaveBytes);
    if (older) files_.write(SlotName(name, slot), *older);
  }
  if (files_.write(SlotName(name, 1), Stamped(text, now))) newestDay_[name] = day;
}

std::optional<SaveBackups::Found> SaveBackups::newest(
    const std::string& name, const std::function<bool(std::string_view)>& usable) const {
  std::vector<std::string> names = {RecentName(name), StartName(name)};
  for (int slot = 1; slot <= kKept; ++slot) names.push_back(SlotName(name, slot));
  std::optional<Found> best;
  for (const std::string& backup : names) {
    auto text = files_.read(backup, kMaxSaveBytes);
    if (!text || !usable(*text)) continue;
    const int64_t at = KeptAt(*text);
    // On a tie the earlier name wins: recent, then start, then the daily ones.
    if (!best || at > best->at) best = Found{std::move(*text), at};
  }
  return best;
}

}  // namespace core
