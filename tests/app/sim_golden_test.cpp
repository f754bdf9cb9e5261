// The whole first season as each strategy plays it, line for line as recorded before seasons
// existed: the milestones, the closing line (without this machine's speed) and the statistics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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

// The table without this machine's speed: each "; N frames of 1 s in ..." to its line's end.
std::string WithoutSpeed(std::string text) {
  static constexpr std::string_view kSpeed = " frames of 1 s in ";
  for (size_t at = text.find(kSpeed); at != std::string::npos; at = text.find(kSpeed, at)) {
    at = text.rfind("; ", at);
    const size_t end = text.find('\n', at);
    text.erase(at, (end == std::string::npos ? text.size() : end) - at);
  }
  return text;
}

class SimGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SimGolden, TheFirstSeasonPlaysAsRecorded) {
  sim::SimOptions options;
  options.strategy = GetParam().strategy;
  std::ostringstream table;
  sim::WriteTable(options, sim::RunSimulation(options), table);
  const std::string played = WithoutSpeed(table.str());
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
