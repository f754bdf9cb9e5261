/*
 * Turns achievement data into display text. Captions and headings are looked up by enum value and
 * translated through the text manager, while Value() picks the unit that fits a kind, so a target
 * and the progress towards it read alike. State() and Done() take a table index, since they also
 * ask whether that entry is earned.
 */
#include "menus/achievement_texts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/achievements.h"
#include "core/numbers.h"
#include "core/tally.h"
#include "menus/shown_values.h"
#include "text/lstring.h"
#include "text/text_manager.h"

namespace achievement_texts {
namespace {

using achievements::Kind;
using L = LString;

// Indexed by the Kind's value, so the order here must follow the enum's.
constexpr std::array<std::string_view, achievements::kKindCount> kCaptions = {
    L::STAT_HABITATS,     L::ACH_COND_BEST_LEVEL, L::ACH_COND_AT_TOP,  L::STAT_LEVELS,
    L::STAT_ZOOS,         L::STAT_MONEY_EARNED,   L::STAT_RESEARCH,    L::ACH_COND_RESEARCH_TOP,
    L::STAT_TAPS,         L::STAT_SPINS,          L::STAT_BEST_FACTOR, L::ACH_COND_STANDS,
    L::ACH_COND_VISITORS, L::STAT_LONGEST_AWAY,   L::STAT_TIME_PLAYED, L::ACH_COND_SEASON,
};

// Indexed by the Group's value, in the enum's order.
constexpr std::array<std::string_view, achievements::kGroupCount> kHeadings = {
    L::ACH_GROUP_HABITATS, L::ACH_GROUP_ZOOS,   L::ACH_GROUP_RESEARCH, L::ACH_GROUP_TAPS,
    L::ACH_GROUP_WHEEL,    L::ACH_GROUP_STANDS, L::ACH_GROUP_TIME,     L::ACH_GROUP_SEASONS,
};

// Without a text manager the text is empty, so callers need no check of their own.
std::string Text(std::string_view id) {
  return TextManager::instance ? TextManager::instance->GetString(id) : std::string();
}

// A value of a kind in the kind's unit.
std::string Value(Kind kind, int64_t value) {
  switch (kind) {
    case Kind::MoneyEarned:
      // The value is a power of ten, not an amount: 6 stands for 1 followed by six zeros.
      return Numbers(1, static_cast<float>(value), 0).GetNbAsString();
    case Kind::BestWheelPrize:
      // Prizes are held in tenths: 25 is shown as the factor 2.5.
      return shown::Factor(static_cast<float>(value) / 10);
    case Kind::LongestAway:
    case Kind::TimePlayed:
      return shown::Duration(value);
    default:
      return shown::Count(value);
  }
}

}  // namespace

std::string Name(const achievements::Achievement& a) {
  std::string id = "ACH_";
  for (const char* c = a.id; *c; ++c) id += static_cast<char>(std::toupper(*c));
  return Text(id);
}

std::string Condition(const achievements::Achievement& a) {
  return Text(kCaptions[static_cast<size_t>(a.kind)]) + ": " + Value(a.kind, a.target);
}

std::string State(int index) {
  // Being earned comes first: the day replaces the progress, whatever the progress reads now.
  if (Achievements::IsEarned(index))
    return shown::Day(Achievements::record.iEarnedOn[static_cast<size_t>(index)]);
  const achievements::Achievement& a = achievements::Table()[static_cast<size_t>(index)];
  // The money shows the amount itself, not its power of ten.
  const std::string now = a.kind == Kind::MoneyEarned
                              ? shown::Amount(Tally::record.fMoneyEarned)
                              : Value(a.kind, Achievements::Progress(a.kind));
  return now + " / " + Value(a.kind, a.target);
}

float Done(int index) {
  if (Achievements::IsEarned(index)) return 1;
  const achievements::Achievement& a = achievements::Table()[static_cast<size_t>(index)];
  const auto progress = static_cast<float>(Achievements::Progress(a.kind));
  // 45 of 100 gives 0.45, and progress past the target stays at 1. For money both numbers are
  // powers of ten, so 3 of 6 fills half the bar although the amount is far from half.
  return std::clamp(progress / static_cast<float>(a.target), 0.0f, 1.0f);
}

std::string_view GroupHeading(achievements::Group group) {
  return kHeadings[static_cast<size_t>(group)];
}

}  // namespace achievement_texts
