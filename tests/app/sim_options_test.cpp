/*
 * Feeds text to the simulation's duration parser and command line and checks what comes back. Two
 * tables drive the parameterised tests: one pairs a text with its seconds, the other pairs
 * arguments with an exit status and a piece of the error text. The last two tests let short
 * simulations run to a milestone and read the printed table, the CSV file and the SVG chart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/sim_command.h"
#include "app/sim/sim_options.h"
#include "engine/headless.h"
#include "engine/utf8_path.h"

namespace {

struct DurationCase {
  std::string name, text;
  double seconds;  // 0 = not a duration
};

class SimDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(SimDurationTest, ReadsSecondsMinutesHoursAndDays) {
  const auto seconds = sim::ParseDuration(GetParam().text);
  // The table's 0 asks for an empty result, not for zero seconds. For the rest, -1 replaces a
  // missing result and matches no expected value.
  if (GetParam().seconds == 0)
    EXPECT_FALSE(seconds.has_value());
  else
    EXPECT_EQ(seconds.value_or(-1), GetParam().seconds);
}

// A number without a unit is seconds, and fractions are allowed: 1.5h is 1.5 * 3600 = 5400. Zero
// and negative lengths are refused, and so is a milestone id, which --until also takes and must
// tell from a time.
INSTANTIATE_TEST_SUITE_P(
    Texts, SimDurationTest,
    ::testing::Values(DurationCase{"PlainSeconds", "90", 90}, DurationCase{"Seconds", "90s", 90},
                      DurationCase{"Minutes", "15m", 900},
                      DurationCase{"FractionOfHours", "1.5h", 5400},
                      DurationCase{"Days", "2d", 172800}, DurationCase{"Zero", "0h", 0},
                      DurationCase{"Negative", "-5m", 0}, DurationCase{"UnitOnly", "h", 0},
                      DurationCase{"Milestone", "z1.complete", 0}, DurationCase{"Empty", "", 0}),
    [](const auto& info) { return info.param.name; });

struct CommandCase {
  std::string name;
  std::vector<std::string> args;
  // 2 for refused arguments, 1 for an output file that cannot be written, 0 for success.
  int status;
  std::string errorPart;  // expected in the error text; empty when there is none
};

class SimCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SimCommandTest, RefusesBadOptionsBeforeRunning) {
  std::ostringstream out, err;
  EXPECT_EQ(sim::RunSim(GetParam().args, out, err), GetParam().status);
  // A refused run prints no table: nothing was played.
  if (GetParam().status != 0) {
    EXPECT_EQ(out.str(), "");
  }
  if (GetParam().errorPart.empty())
    EXPECT_EQ(err.str(), "");
  else
    EXPECT_NE(err.str().find(GetParam().errorPart), std::string::npos) << err.str();
}

// A season prefix has to name a later season that is played: s2. fails without --seasons 2, and
// s1. fails even with it, as the first season's ids carry no prefix. A session of 90 minutes does
// not fit a cycle of 1 hour.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SimCommandTest,
    ::testing::Values(
        CommandCase{"UnknownStrategy",
                    {"--strategy", "lazy"},
                    2,
                    "--strategy needs greedy, patient or tapper, not 'lazy'"},
        CommandCase{"UnknownOption", {"--speed", "2"}, 2, "unknown option '--speed'"},
        CommandCase{"UnknownOptionWithoutValue", {"--bogus"}, 2, "unknown option '--bogus'"},
        CommandCase{"MissingValue", {"--until"}, 2, "--until needs a game time (90m"},
        CommandCase{"UnknownMilestone", {"--until", "z9.complete"}, 2, "neither a game time"},
        CommandCase{"ZooOutOfRange", {"--zoo", "7"}, 2, "--zoo needs a zoo from 1 to 6, not '7'"},
        CommandCase{"NoSeasons", {"--seasons", "0"}, 2, "seasons from 1 to 20, not '0'"},
        CommandCase{"TooManySeasons", {"--seasons", "21"}, 2, "seasons from 1 to 20, not '21'"},
        CommandCase{
            "ALaterSeasonThanPlayed", {"--until", "s2.z1.complete"}, 2, "neither a game time"},
        CommandCase{"ASeasonPrefixOnTheFirst",
                    {"--seasons", "2", "--until", "s1.z1.complete"},
                    2,
                    "neither a game time"},
        CommandCase{"TapsOutOfRange", {"--taps", "99"}, 2, "taps a second from 0 to 60, not '99'"},
        CommandCase{"SeedNotANumber", {"--seed", "abc"}, 2, "--seed needs a whole number"},
        CommandCase{"SessionLongerThanItsCycle",
                    {"--session", "90", "--hours", "1"},
                    2,
                    "cannot be longer"},
        CommandCase{"UnwritableCsv",
                    {"--until", "1m", "--csv", "/nonexistent/dir/m.csv"},
                    1,
                    "cannot write /nonexistent/dir/m.csv"},
        CommandCase{"Help", {"--help"}, 0, ""}),
    [](const auto& info) { return info.param.name; });

TEST(SimCommand, PrintsTheMilestoneTableAndTheSpeed) {
  std::ostringstream out, err;
  ASSERT_EQ(sim::RunSim({"--until", "first-habitat"}, out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("game time     zoo  milestone\n"), std::string::npos) << text;
  // This milestone belongs to no zoo, which the table shows as a dash and the CSV file as 0.
  EXPECT_NE(text.find("  -  first-habitat\n"), std::string::npos) << text;
  EXPECT_NE(text.find("reached first-habitat"), std::string::npos) << text;
  EXPECT_NE(text.find("frames/s"), std::string::npos) << text;
}

TEST(SimCommand, WritesTheMilestonesAsCsvAndTheChartAsSvg) {
  engine::TempDir dir;
  const std::string csv = engine::Utf8Of(dir.path() / "m.csv"),
                    svg = engine::Utf8Of(dir.path() / "c.svg");
  std::ostringstream out, err;
  ASSERT_EQ(sim::RunSim({"--until", "z1.zebra.stage1", "--csv", csv, "--chart", svg}, out, err), 0)
      << err.str();
  auto read = [](const std::string& path) {
    std::ifstream in(engine::PathFromUtf8(path));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string table = read(csv);
  // Searching backwards from position 0 can match at the start alone, so this pins the header and
  // the first row.
  EXPECT_EQ(table.rfind("seconds,game_time,zoo,milestone\n9,0d 00:00:09,0,first-habitat\n", 0), 0u)
      << table;
  EXPECT_NE(table.find(",1,z1.zebra.stage1\n"), std::string::npos) << table;
  const std::string chart = read(svg);
  EXPECT_EQ(chart.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  // The closing tag and its newline are 7 characters; finding them last shows the chart was
  // written to its end.
  EXPECT_EQ(chart.substr(chart.size() - 7), "</svg>\n");
  EXPECT_NE(chart.find("<polyline"), std::string::npos);
  EXPECT_NE(chart.find("<title>z1.zebra.stage1</title>"), std::string::npos);
}

}  // namespace
