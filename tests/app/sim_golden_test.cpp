// The whole first season as each strategy plays it, line for line as recorded before seasons
// existed: the milestones, the closing line (without this machine's speed) and the statistics.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/sim/sim_report.h"
#include "app/sim/simulation.h"

namespace {

struct GoldenCase {
  const char* name;
  sim::Strategy strategy;
};

std::string Golden(const std::string& name) {
  std::ifstream in(ZOO_SOURCE_DIR "/tests/app/goldens/sim_" + name + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SimGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SimGolden, TheFirstSeasonPlaysAsRecorded) {
  sim::SimOptions options;
  options.strategy = GetParam().strategy;
  std::ostringstream table;
  sim::WriteTable(options, sim::RunSimulation(options), table);
  const std::string played =
      std::regex_replace(table.str(), std::regex("; [0-9]+ frames of 1 s in [^\n]*"), "");
  const std::string golden = Golden(GetParam().name);
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(played, golden);
}

INSTANTIATE_TEST_SUITE_P(Strategies, SimGolden,
                         ::testing::Values(GoldenCase{"greedy", sim::Strategy::Greedy},
                                           GoldenCase{"patient", sim::Strategy::Patient},
                                           GoldenCase{"tapper", sim::Strategy::Tapper}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
