#pragma once
#include <iosfwd>

#include "app/sim/simulation.h"

namespace sim {

// An SVG chart of a run: money and income per minute over game time on a log scale, one line
// per zoo, the milestones marked as ticks (hover shows their names) and each completed zoo as
// a dashed line.
void WriteChart(const SimResult& result, std::ostream& out);

}  // namespace sim
