// Short simulations of the real zoo scene: the milestones come in an order a game can take and
// the money stays a real, non-negative amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/sim/simulation.h"

namespace {

struct RunCase {
  std::string name;
  sim::Strategy strategy;
  double untilSeconds;
  int firstZoo;
};

sim::SimOptions OptionsOf(const RunCase& c) {
  sim::SimOptions o;
  o.strategy = c.strategy;
  o.until = {c.untilSeconds, ""};
  o.firstZoo = c.firstZoo;
  o.sessionMinutes = 10;
  o.sessionEveryHours = 1;
  return o;
}

// "z2.penguin.stage3" -> {"z2.penguin", 3}; {"", 0} for ids without a stage.
std::pair<std::string, int> StageOf(const std::string& id) {
  const size_t at = id.rfind(".stage");
  if (at == std::string::npos) return {"", 0};
  return {id.substr(0, at), std::stoi(id.substr(at + 6))};
}

class SimRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SimRunTest, MilestonesComeInAPossibleOrderAndMoneyStaysReal) {
  const RunCase& c = GetParam();
  const sim::SimResult r = sim::RunSimulation(OptionsOf(c));

  ASSERT_FALSE(r.milestones.empty());
  EXPECT_GE(r.gameSeconds, c.untilSeconds);
  std::map<std::string, int> stageOfHabitat;
  std::map<std::string, bool> firstSeen;
  int zooPlayed = c.firstZoo;
  double last = 0;
  for (const sim::Milestone& m : r.milestones) {
    SCOPED_TRACE(m.id);
    EXPECT_GE(m.seconds, last);
    last = m.seconds;
    // Nothing of a later zoo before the zoo before it was completed, nothing of an earlier one.
    if (m.zoo > 0) {
      EXPECT_EQ(m.zoo, zooPlayed);
    }
    // The last zoo stays in play once completed.
    if (m.id == "z" + std::to_string(zooPlayed) + ".complete" && zooPlayed < 6) ++zooPlayed;
    const auto [habitat, stage] = StageOf(m.id);
    if (stage > 0) {
      EXPECT_TRUE(firstSeen["first-habitat"]) << "a stage before the first habitat";
      EXPECT_EQ(stage, stageOfHabitat[habitat] + 1) << "stages one after another";
      stageOfHabitat[habitat] = stage;
    }
    const bool max = m.id.ends_with(".max");
    if (max) {
      EXPECT_TRUE(firstSeen[m.id.substr(0, m.id.size() - 4) + ".first"]);
    }
    firstSeen[m.id] = true;
  }
  EXPECT_EQ(r.milestones.front().id, "first-habitat");

  ASSERT_FALSE(r.samples.empty());
  for (const sim::Sample& s : r.samples) {
    EXPECT_TRUE(std::isfinite(s.money) && s.money >= 0) << s.money << " at " << s.seconds;
    EXPECT_TRUE(std::isfinite(s.income) && s.income >= 0) << s.income << " at " << s.seconds;
  }
  EXPECT_GT(r.samples.back().income, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, SimRunTest,
    ::testing::Values(RunCase{"GreedyFromAFreshInstall", sim::Strategy::Greedy, 3600, 1},
                      RunCase{"TapperFromAFreshInstall", sim::Strategy::Tapper, 900, 1},
                      RunCase{"PatientOverThreeSessions", sim::Strategy::Patient, 3 * 3600, 1},
                      RunCase{"GreedyFromTheThirdZoo", sim::Strategy::Greedy, 900, 3}),
    [](const auto& info) { return info.param.name; });

TEST(SimRun, StopsAtTheMilestoneItWasGiven) {
  sim::SimOptions o;
  o.until = {0, "z1.zebra.stage1"};
  const sim::SimResult r = sim::RunSimulation(o);
  ASSERT_FALSE(r.milestones.empty());
  EXPECT_EQ(r.milestones.back().id, "z1.zebra.stage1");
  EXPECT_EQ(r.endReason, "reached z1.zebra.stage1");
}

TEST(SimRun, PatientPlayerIsPaidForTheHoursAway) {
  sim::SimOptions o;
  o.strategy = sim::Strategy::Patient;
  o.sessionMinutes = 10;
  o.sessionEveryHours = 1;
  o.until = {3600 + 120, ""};
  const sim::SimResult r = sim::RunSimulation(o);
  // The last sample of the first session and the first ones of the second.
  const sim::Sample* leaving = nullptr;
  const sim::Sample* back = nullptr;
  for (const sim::Sample& s : r.samples) {
    if (s.seconds <= 600) leaving = &s;
    if (!back && s.seconds > 3600) back = &s;
  }
  ASSERT_TRUE(leaving && back);
  // The welcome-back window pays 30 minutes of the income the zoo had when it was left.
  EXPECT_GE(back->money, leaving->money + leaving->income * 30 * 0.99);
}

}  // namespace

namespace {

// A season from the last zoo to its finale, then the next season from a new install: its
// milestones carry its number, and the finale its stars.
TEST(SimRun, TheNextSeasonFollowsTheFinaleWithItsOwnMilestones) {
  sim::SimOptions o;
  o.firstZoo = 6;
  o.seasons = 2;
  o.until = {0, "s2.z1.zebra.stage1"};
  const sim::SimResult r = sim::RunSimulation(o);
  std::vector<std::string> ids;
  for (const sim::Milestone& m : r.milestones) ids.push_back(m.id);
  const auto at = [&ids](const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) - ids.begin();
  };
  ASSERT_LT(at("z6.complete"), static_cast<long>(ids.size()));
  const auto finale = std::find_if(ids.begin(), ids.end(),
                                   [](const std::string& id) { return id.starts_with("finale."); });
  ASSERT_NE(finale, ids.end());
  EXPECT_TRUE(finale->ends_with("-stars"));
  EXPECT_EQ(finale - ids.begin(), at("z6.complete") + 1);
  EXPECT_EQ(*(finale + 1), "s2.first-habitat") << "season 2 begins as a new install";
  for (auto id = finale + 1; id != ids.end(); ++id) EXPECT_TRUE(id->starts_with("s2.")) << *id;
  EXPECT_EQ(r.endReason, "reached s2.z1.zebra.stage1");
  EXPECT_EQ(r.samples.back().season, 2);
  EXPECT_EQ(r.statistics.iZoosCompleted, 1) << "all seasons' statistics run on";
}

}  // namespace
