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
#include "engine/utf8_path.h"

namespace sim {
namespace {

// A milestone of the first season, or of a later one of the run ("s2.z6.complete").
bool KnownMilestone(const std::string& id, int seasons) {
  const auto ids = Milestones::AllIds();
  for (int season = 1; season <= seasons; ++season) {
    const std::string prefix = SeasonPrefix(season);
    if (id.starts_with(prefix) &&
        std::find(ids.begin(), ids.end(), id.substr(prefix.size())) != ids.end())
      return true;
  }
  return false;
}

// An output file, opened before the run so that a path that cannot be written is told at once.
class Output {
 public:
  explicit Output(const std::string& path) : path_(path) {
    if (!path.empty()) file_.open(engine::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  }
  bool wanted() const { return !path_.empty(); }
  bool usable(std::ostream& err) const {
    if (!wanted() || file_) return true;
    err << "zoo sim: cannot write " << path_ << "\n";
    return false;
  }
  // Writes the file; false (and a line on err) when the write fails.
  bool write(const std::function<void(std::ostream&)>& content, std::ostream& err) {
    if (!wanted()) return true;
    content(file_);
    file_.close();
    return usable(err);
  }

 private:
  std::string path_;
  std::ofstream file_;
};

}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem;
  auto options = ParseSimOptions(args, problem);
  if (options && !options->until.milestone.empty() &&
      !KnownMilestone(options->until.milestone, options->seasons)) {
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
  Output csv(options->csvFile), chart(options->chartFile);
  if (!csv.usable(err) || !chart.usable(err)) return 1;
  const SimResult result = RunSimulation(*options);
  WriteTable(*options, result, out);
  const bool csvWritten = csv.write([&](std::ostream& o) { WriteCsv(result, o); }, err);
  const bool chartWritten = chart.write([&](std::ostream& o) { WriteChart(result, o); }, err);
  return csvWritten && chartWritten ? 0 : 1;
}

}  // namespace sim
