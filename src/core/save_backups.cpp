/*
 * Keeps dated copies of a record's text in numbered slots, slot 1 being the newest. keep() does
 * nothing when slot 1 already has today's day; otherwise it moves the older copies up one slot and
 * writes the new one. newest() searches from slot 1 upward and returns the first text the caller's
 * check accepts.
 */
#include "core/save_backups.h"

#include <charconv>

#include "core/save_store.h"
#include "engine/files.h"

namespace core {
namespace {

constexpr std::string_view kDayMember = "\"backupDay\":";

int DayNumber(const engine::DateTime& t) {
  // Month 3 and day 7 end the number in 0307, so different dates never share one.
  return t.year * 10000 + t.month * 100 + t.day;
}

int DayOf(std::string_view text) {
  const auto at = text.find(kDayMember);
  if (at == std::string_view::npos) return 0;
  const char* first = text.data() + at + kDayMember.size();
  int day = 0;
  // A failed parse leaves 0, the same answer as a text without the member.
  std::from_chars(first, text.data() + text.size(), day);
  return day;
}

// The record's text with the day in front of its members.
std::string WithDay(const std::string& text, int day) {
  const auto brace = text.find('{');
  if (brace == std::string::npos) return text;
  return text.substr(0, brace + 1) + std::string(kDayMember) + std::to_string(day) + "," +
         text.substr(brace + 1);
}

}  // namespace

std::string SaveBackups::SlotName(const std::string& name, int slot) {
  return name + ".backup" + std::to_string(slot);
}

int SaveBackups::newestDay(const std::string& name) {
  const auto known = newestDay_.find(name);
  if (known != newestDay_.end()) return known->second;
  const auto text = files_.read(SlotName(name, 1), kMaxSaveBytes);
  return newestDay_[name] = text ? DayOf(*text) : 0;
}

void SaveBackups::keep(const std::string& name, const std::string& text,
                       const engine::DateTime& today) {
  const int day = DayNumber(today);
  if (newestDay(name) == day) return;
  // Highest slot first: going upward would copy slot 1 over every older text.
  for (int slot = kKept; slot > 1; --slot) {
    const auto older = files_.read(SlotName(name, slot - 1), kMaxSaveBytes);
    if (older) files_.write(SlotName(name, slot), *older);
  }
  // The day is remembered only after a successful write, so a failed one is tried again.
  if (files_.write(SlotName(name, 1), WithDay(text, day))) newestDay_[name] = day;
}

std::optional<SaveBackups::Found> SaveBackups::newest(
    const std::string& name, const std::function<bool(std::string_view)>& usable) const {
  for (int slot = 1; slot <= kKept; ++slot) {
    auto text = files_.read(SlotName(name, slot), kMaxSaveBytes);
    if (!text || !usable(*text)) continue;
    const int day = DayOf(*text);
    return Found{std::move(*text), day};
  }
  return std::nullopt;
}

}  // namespace core
