#include <string>

#include "windows_fixture.h"

namespace {

struct OutsideCase {
  const char* name;
  bool habitat;          // the upgrade window of a habitat, else the research window
  engine::Vec2 outside;  // a point on the window's shadow, away from its panel
};

class TapOutsideWindow : public WindowsTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(TapOutsideWindow, EarnsTheTapGainAndKeepsTheWindowOpen) {
  const OutsideCase& c = GetParam();
  loadFirstZoo();
  if (c.habitat)
    openHabitat(kPenguin);
  else
    openResearch();

  tapAt(c.outside);

  EXPECT_EQ(money(), "501");
  EXPECT_TRUE(shown(c.habitat ? kUpgrade : kResearch));
}

INSTANTIATE_TEST_SUITE_P(Windows, TapOutsideWindow,
                         ::testing::Values(OutsideCase{"Upgrade", true, {540, 40}},
                                           OutsideCase{"Research", false, {540, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
