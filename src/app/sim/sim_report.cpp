/*
 * Prints a finished run as text: a readable table with a closing summary and the game's
 * statistics, or the milestones alone as CSV. Both forms list the milestones in the order the
 * result holds them and share GameTimeText, so their times agree.
 */
#include "app/sim/sim_report.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "menus/statistics_window.h"

namespace sim {
namespace {

// The rows of the game's statistics page, in its order.
constexpr std::array<const char*, StatisticsWindow::kRows> kStatisticNames = {
    "time played",       "time in zoo 1",        "time in zoo 2",
    "time in zoo 3",     "time in zoo 4",        "time in zoo 5",
    "time in zoo 6",     "money earned",         "taps",
    "levels bought",     "research bought",      "habitats built",
    "zoos completed",    "wheel spins",          "best wheel prize",
    "longest time away", "most paid while away", "game began"};

}  // namespace

std::string GameTimeText(double seconds) {
  // Rounded down to whole seconds first, then split: 93784.9 becomes 93784 and prints as "1d
  // 02:03:04". Days are not wrapped, so long runs keep counting up.
  const auto total = static_cast<long long>(std::floor(seconds));
  char text[48];
  std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
                total / 60 % 60, total % 60);
  return text;
}

void WriteTable(const SimOptions& options, const SimResult& result, std::ostream& out) {
  out << "zoo sim: strategy " << StrategyName(options.strategy) << ", seed " << options.seed
      << ", from zoo " << options.firstZoo << "\n";
  out << "game time     zoo  milestone\n";
  for (const Milestone& m : result.milestones) {
    char zoo[8];
    std::snprintf(zoo, sizeof zoo, "%3d", m.zoo);
    // Zoo 0 belongs to no zoo and prints as a dash, padded to the same three columns as a number.
    out << GameTimeText(m.seconds) << "  " << (m.zoo ? zoo : "  -") << "  " << m.id << "\n";
  }
  // A run too short for the clock to measure reports a speed of 0 instead of dividing by zero.
  const double perSecond = result.wallSeconds > 0 ? result.frames / result.wallSeconds : 0;
  char speed[160];
  std::snprintf(speed, sizeof speed, "%llu frames of 1 s in %.2f s (%.0f frames/s)",
                static_cast<unsigned long long>(result.frames), result.wallSeconds, perSecond);
  out << "ended after " << GameTimeText(result.gameSeconds) << " of game time: " << result.endReason
      << "; " << speed << "\n";
  WriteStatistics(result.statistics, out);
}

void WriteStatistics(const Statistics& stats, std::ostream& out) {
  const std::vector<std::string> values = StatisticsWindow::Values(stats);
  // Names and values are paired by position alone, so kStatisticNames must keep the order of
  // StatisticsWindow::Values. The loop stops at the shorter of the two.
  for (size_t row = 0; row < values.size() && row < kStatisticNames.size(); ++row)
    out << kStatisticNames[row] << ": " << values[row] << "\n";
}

void WriteCsv(const SimResult& result, std::ostream& out) {
  out << "seconds,game_time,zoo,milestone\n";
  // Unlike the table, this writes zoo 0 as 0, which keeps the column numeric. Fractions of a
  // second are dropped. Ids are written without quotes, so an id must not contain a comma.
  for (const Milestone& m : result.milestones)
    out << static_cast<long long>(m.seconds) << "," << GameTimeText(m.seconds) << "," << m.zoo
        << "," << m.id << "\n";
}

}  // namespace sim
