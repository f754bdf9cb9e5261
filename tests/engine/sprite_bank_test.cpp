// The picture bank: names to handles, and one warning for each picture asked for but missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/sprites.h"

namespace {

// Only the size is set and the other fields keep their defaults, as these tests look at no more
// than names and widths.
engine::SpriteRecipe Recipe(int width, int height) {
  engine::SpriteRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  return recipe;
}

// Counts every line that holds the fragment, whatever kind of line it is, so pass a name that no
// other message contains.
size_t Warnings(const engine::Log& log, std::string_view fragment) {
  return size_t(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) {
    return l.find(fragment) != std::string::npos;
  }));
}

TEST(SpriteBankTest, AddingANameTwiceKeepsTheFirstPicture) {
  engine::SpriteBank bank;
  const engine::Sprite first = bank.add("tile/empty", Recipe(360, 360));
  const engine::Sprite again = bank.add("tile/empty", Recipe(10, 10));
  EXPECT_EQ(again, first);
  // The second recipe is dropped: the width stays 360, not 10.
  EXPECT_EQ(bank.find("tile/empty").width, 360);
  EXPECT_EQ(bank.count(), 1);
}

TEST(SpriteBankTest, AMissingPictureIsLoggedOnceAndOnlyOnceReportingIsOn) {
  engine::Log log;
  log.setEcho(false);
  engine::SpriteBank bank;
  bank.add("ui/panel", Recipe(960, 1100));
  // This early miss must not use up the one report: the same name is still logged once reporting
  // has started.
  EXPECT_FALSE(bank.find("map/lock"));
  EXPECT_EQ(Warnings(log, "map/lock"), 0u) << "nothing is reported before reporting is on";

  bank.reportMissingTo(&log);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(bank.find("map/lock"));
  EXPECT_FALSE(bank.has("splash/logo"));
  EXPECT_TRUE(bank.find("ui/panel"));
  EXPECT_FALSE(bank.find(""));
  bank.add("tutorial/circle", Recipe(200, 200));
  EXPECT_EQ(Warnings(log, "map/lock"), 1u);
  EXPECT_EQ(Warnings(log, "splash/logo"), 0u) << "asking whether a picture exists is no miss";
  EXPECT_EQ(log.lines().size(), 1u) << "neither the empty name nor adding a picture is a miss";
}

}  // namespace
