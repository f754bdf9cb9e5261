#pragma once
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

// The achievements: one table, each entry an id kept in the saves (its name's text id is "ACH_" and
// the id in capitals), its group on the page, the kind of progress it waits for and the target that
// progress must reach. Adding one is a line of the table and the texts of its name.
namespace achievements {

enum class Group { Habitats, Zoos, Research, Taps, Wheel, Stands, Time, Seasons };
inline constexpr int kGroupCount = 8;

// What an achievement counts, and in which unit its target is given.
enum class Kind {
  HabitatsBuilt,   // habitats built, all seasons
  BestLevel,       // the highest level of a habitat now
  HabitatsAtTop,   // habitats at level 250 now
  LevelsBought,    // habitat levels bought, all seasons
  ZoosCompleted,   // zoos completed, all seasons
  MoneyEarned,     // the power of ten of the money earned, all seasons (6 = a million)
  ResearchBought,  // research levels bought, all seasons
  ResearchMaxed,   // research items at their top level now, over all zoos
  Taps,            // taps that paid, all seasons
  WheelSpins,      // lucky-wheel prizes won, all seasons
  BestWheelPrize,  // the best lucky-wheel factor in tenths (20 = x2)
  StandsOpen,      // the food stands open in one zoo now
  MostVisitors,    // the visitors of the busiest zoo now
  LongestAway,     // the longest time away, in seconds
  TimePlayed,      // the time played, in seconds
  Season,          // the number of the season in play
};
inline constexpr int kKindCount = 16;

struct Achievement {
  const char* id;  // stable: the saves know an achievement by it
  Group group;
  Kind kind;
  int64_t target;
};

namespace table {
using G = Group;
using K = Kind;
inline constexpr int64_t kHour = 3600;
// clang-format off
inline constexpr Achievement kAll[] = {
    {"habitats_1", G::Habitats, K::HabitatsBuilt, 1},
    {"habitats_10", G::Habitats, K::HabitatsBuilt, 10},
    {"habitats_30", G::Habitats, K::HabitatsBuilt, 30},
    {"habitats_57", G::Habitats, K::HabitatsBuilt, 57},
    {"level_10", G::Habitats, K::BestLevel, 10},
    {"level_25", G::Habitats, K::BestLevel, 25},
    {"level_100", G::Habitats, K::BestLevel, 100},
    {"level_250", G::Habitats, K::BestLevel, 250},
    {"top_5", G::Habitats, K::HabitatsAtTop, 5},
    {"top_20", G::Habitats, K::HabitatsAtTop, 20},
    {"levels_100", G::Habitats, K::LevelsBought, 100},
    {"levels_1000", G::Habitats, K::LevelsBought, 1000},
    {"levels_5000", G::Habitats, K::LevelsBought, 5000},
    {"zoos_1", G::Zoos, K::ZoosCompleted, 1},
    {"zoos_2", G::Zoos, K::ZoosCompleted, 2},
    {"zoos_3", G::Zoos, K::ZoosCompleted, 3},
    {"zoos_4", G::Zoos, K::ZoosCompleted, 4},
    {"zoos_5", G::Zoos, K::ZoosCompleted, 5},
    {"zoos_6", G::Zoos, K::ZoosCompleted, 6},
    {"money_6", G::Zoos, K::MoneyEarned, 6},
    {"money_9", G::Zoos, K::MoneyEarned, 9},
    {"money_12", G::Zoos, K::MoneyEarned, 12},
    {"money_15", G::Zoos, K::MoneyEarned, 15},
    {"money_18", G::Zoos, K::MoneyEarned, 18},
    {"money_21", G::Zoos, K::MoneyEarned, 21},
    {"research_1", G::Research, K::ResearchBought, 1},
    {"research_50", G::Research, K::ResearchBought, 50},
    {"research_250", G::Research, K::ResearchBought, 250},
    {"research_1000", G::Research, K::ResearchBought, 1000},
    {"research_top_1", G::Research, K::ResearchMaxed, 1},
    {"research_top_15", G::Research, K::ResearchMaxed, 15},
    {"taps_100", G::Taps, K::Taps, 100},
    {"taps_1000", G::Taps, K::Taps, 1000},
    {"taps_10000", G::Taps, K::Taps, 10000},
    {"taps_100000", G::Taps, K::Taps, 100000},
    {"wheel_1", G::Wheel, K::WheelSpins, 1},
    {"wheel_10", G::Wheel, K::WheelSpins, 10},
    {"wheel_100", G::Wheel, K::WheelSpins, 100},
    {"wheel_x2", G::Wheel, K::BestWheelPrize, 20},
    {"stands_1", G::Stands, K::StandsOpen, 1},
    {"stands_3", G::Stands, K::StandsOpen, 3},
    {"stands_6", G::Stands, K::StandsOpen, 6},
    {"visitors_50", G::Stands, K::MostVisitors, 50},
    {"visitors_75", G::Stands, K::MostVisitors, 75},
    {"away_1h", G::Time, K::LongestAway, kHour},
    {"away_8h", G::Time, K::LongestAway, 8 * kHour},
    {"away_24h", G::Time, K::LongestAway, 24 * kHour},
    {"played_1h", G::Time, K::TimePlayed, kHour},
    {"played_10h", G::Time, K::TimePlayed, 10 * kHour},
    {"played_100h", G::Time, K::TimePlayed, 100 * kHour},
    {"season_2", G::Seasons, K::Season, 2},
    {"season_3", G::Seasons, K::Season, 3},
    {"season_5", G::Seasons, K::Season, 5},
    {"season_10", G::Seasons, K::Season, 10},
};
// clang-format on
}  // namespace table

inline constexpr int kCount = static_cast<int>(std::size(table::kAll));

std::span<const Achievement> Table();
// The table's position of an id, or -1.
int IndexOf(std::string_view id);
}  // namespace achievements
