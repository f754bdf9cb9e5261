#pragma once
#include <iosfwd>
#include <string>

#include "app/sim/sim_options.h"
#include "app/sim/simulation.h"

namespace sim {

// "3d 04:05:06" for a game time in seconds.
std::string GameTimeText(double seconds);

// The milestone table, one line per milestone in the order reached, and a closing line with
// the run's length and speed, then the statistics the game counted.
void WriteTable(const SimOptions& options, const SimResult& result, std::ostream& out);
// The same milestones as CSV: seconds,game_time,zoo,milestone.
void WriteCsv(const SimResult& result, std::ostream& out);
// The game's statistics page as lines "name: value".
void WriteStatistics(const Statistics& stats, std::ostream& out);

}  // namespace sim
