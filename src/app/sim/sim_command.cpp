#include "app/sim/sim_command.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>

#include "app/sim/milestones.h"
#include "app/sim/sim_chart.h"
#include "app/sim/sim_options.h"
#include "app/sim/sim_report.h"
#include "app/sim/simulation.h"

namespace sim {
namespace {

bool KnownMilestone(const std::string& id) {
  const auto ids = Milestones::AllIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Writes one output file; false (and a line on err) when it cannot be written.
bool WriteFile(const std::string& path, const std::function<void(std::ostream&)>& write,
               std::ostream& err) {
  if (path.empty()) return true;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) write(file);
  file.close();
  if (file) return true;
  err << "zoo sim: cannot write " << path << "\n";
  return false;
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem;
  auto options = ParseSimOptions(args, problem);
  if (options && !options->until.milestone.empty() && !KnownMilestone(options->until.milestone)) {
    problem = "--until: '" + options->until.milestone +
              "' is neither a game time (90m, 36h, 2d) nor a milestone (first-habitat, "
              "z1.penguin.stage2, z1.diet.first, z3.complete ...)";
    options.reset();
  }
  if (!options) {
    err << "zoo sim: " << problem << "\n" << SimUsageText();
    return 2;
  }
  if (options->help) {
    out << SimUsageText();
    return 0;
  }
  const SimResult result = RunSimulation(*options);
  WriteTable(*options, result, out);
  const bool csv = WriteFile(
      options->csvFile, [&](std::ostream& o) { WriteCsv(result, o); }, err);
  const bool chart = WriteFile(
      options->chartFile, [&](std::ostream& o) { WriteChart(result, o); }, err);
  return csv && chart ? 0 : 1;
}

}  // namespace sim
