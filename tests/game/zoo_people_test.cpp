/*
 * Checks the visitors walking in the zoo and the stands that offer a gain. Visitors are a fixed
 * pool of figures: the people count of the zoo decides how many from the front of the pool are
 * shown, and a shuffle makes each one a child of a walking point. The stand tests build on the
 * same fixture, run the clock until the gain appears, and tap it. Saved state is set before the
 * zoo loads.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "fx/floating_numbers.h"
#include "game_fixture.h"
#include "zoo/entrace.h"
#include "zoo/peoples.h"
#include "zoo/stand_script.h"

namespace {

constexpr int kPenguinTile = Defines::PENGUIN_TILE;

class ZooVisitors : public GameTest {
 protected:
  // A built penguin habitat, the tutorial done.
  void SetUp() override {
    // The zoo is not loaded here, so a test can still set its people count first.
    h.prefs.setInt(PrefKeys::TUTORIAL, 1);
    Defines::data.iZooData[0][kPenguinTile] = 1;
    Defines::data.iZooData2[0][kPenguinTile] = 1;
  }
  std::vector<engine::Object*> visitors(int count) {
    // The pool must hold at least count figures, or the range runs past its end.
    return {game()._goPeoplesHolder.begin(), game()._goPeoplesHolder.begin() + count};
  }
  // Every walking point of the zoo in use, with the number of visitors on it.
  std::map<const engine::Object*, size_t> pointLoads() {
    // The keys are the points of the tiles and the entrance together. Visitors are children of
    // their point, so the child count is its load, and a load of 0 stays in the map.
    std::map<const engine::Object*, size_t> loads;
    auto count = [&](const Peoples& p) {
      for (const engine::Object* point : p._tPoints) loads[point] = point->childCount();
    };
    for (ZooTile* t : game()._ztAllTiles) count(*t->pplScript);
    count(*game().entraceScript->pplScript);
    return loads;
  }
};

TEST_F(ZooVisitors, EveryShuffleMovesEachVisitorToAFreePoint) {
  for (int people : {25, 50, 75}) {
    Defines::data.iPeoplePerZoo[0] = people;
    loadZoo(0);
    ASSERT_GE(game()._goPeoplesHolder.size(), 75u);
    const auto loads = pointLoads();
    // More points than the largest crowd, so some stay free even with 75 visitors placed one to a
    // point.
    EXPECT_GT(loads.size(), 75u);
    for (int shuffle = 0; shuffle < 4; ++shuffle) {
      std::vector<const engine::Object*> before;
      // A figure's parent is the point it stands on, so comparing parents before and after the
      // shuffle shows whether it moved.
      for (engine::Object* v : visitors(people)) before.push_back(v->parent());
      runFor(Game::PEOPLE_PERIOD);
      const auto v = visitors(people);
      for (int i = 0; i < people; ++i) {
        EXPECT_TRUE(v[i]->activeSelf());
        EXPECT_NE(v[i]->parent(), before[i]) << "visitor " << i << " stayed, shuffle " << shuffle;
        EXPECT_TRUE(loads.count(v[i]->parent())) << "visitor " << i << " is not on a point";
      }
      for (const auto& [point, load] : pointLoads()) EXPECT_LE(load, 1u);
    }
    for (size_t i = people; i < game()._goPeoplesHolder.size(); ++i)
      EXPECT_FALSE(game()._goPeoplesHolder[i]->activeSelf());
  }
}

TEST_F(ZooVisitors, ResearchShowsTheNewVisitorsAtTheNextShuffle) {
  loadZoo(0);
  // Figure 30 is outside the 25 visitors a zoo starts with and inside the 50 set below. The new
  // count alone does not show it; the next shuffle does.
  engine::Object& newcomer = *game()._goPeoplesHolder[30];
  Defines::data.iPeoplePerZoo[0] = 50;
  frames(1);
  EXPECT_FALSE(newcomer.activeSelf());
  runFor(Game::PEOPLE_PERIOD);
  EXPECT_TRUE(newcomer.activeSelf());
}

TEST_F(ZooVisitors, TooFewPointsGiveUpAndLogOnce) {
  loadZoo(0);
  // One point is left for the whole crowd, so no placement can succeed. Both calls must still
  // return, and together write one warning.
  for (ZooTile* t : game()._ztAllTiles) t->pplScript->pointsCount = 0;
  game().entraceScript->pplScript->pointsCount = 1;
  h.log.clear();
  game().RegeneratePeoples();
  game().RegeneratePeoples();
  size_t warnings = 0;
  for (const std::string& line : h.log.lines())
    warnings += line.find("walking points") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

class ZooStands : public ZooVisitors {
 protected:
  void SetUp() override {
    ZooVisitors::SetUp();
    loadZoo(0);
    // UpdateStands works on the loaded game, so it has to follow loadZoo.
    game().UpdateStands(1);
  }
  engine::Object& stand() { return *game()._goStands[1]; }
  engine::Object& gain() { return *stand().get<StandScript>()->goGainButton; }
};

TEST_F(ZooStands, AnOpenedStandOffersItsGainAfterFiveMinutes) {
  EXPECT_TRUE(stand().activeSelf());
  EXPECT_EQ(Defines::data.iStandActive[0][1], 1);
  EXPECT_FALSE(game()._goStands[0]->activeSelf());
  // 598 steps of half a second make 299 s, just short of the five minutes. Three more steps reach
  // 300.5 s.
  frames(299 * 2, 0.5f);
  EXPECT_FALSE(gain().activeSelf());
  frames(3, 0.5f);
  EXPECT_TRUE(gain().activeSelf());
}

TEST_F(ZooStands, TheGainPaysThreeMinutesOnceThenWaitsAgain) {
  frames(301, 1);
  ASSERT_TRUE(gain().activeSelf());
  // About fifteen credits of 11 on top of 500 leave the total near 665. Below 1000 it is shown
  // without a suffix, so std::stof can read it back in full.
  const std::string before = Defines::_nbTotalCoins.GetNbAsString();
  // Two taps on the gain in the same frame: the first takes it.
  engine::ScrollIntoView(gain());
  // Read after the scroll, which moves the button, and kept for both taps so that they hit the
  // same spot.
  const engine::Vec3 at = gain().worldPosition();
  for (int tap = 0; tap < 2; ++tap) {
    e.input().pointerDown({at.x, at.y});
    e.input().pointerUp({at.x, at.y});
  }
  frames(1);
  // 33 per minute: one credit of 11 per 20 s has been paid meanwhile, the stand adds 99.
  Numbers expected = Defines::FromPair({std::stof(before), 0});
  expected.Add(Numbers(99, 0, 2));
  EXPECT_EQ(Defines::_nbTotalCoins.GetNbAsString(), expected.GetNbAsString());
  EXPECT_FALSE(gain().activeSelf());
  EXPECT_FLOAT_EQ(stand().get<StandScript>()->_fTime, kFrame);  // waiting again since the tap
  const FloatingNumbers& floating = *game()._fsScript;
  // The pool also holds the "+11" texts of the timed credits, so only "+99" is counted. A second
  // payout would make it 2.
  int shownPayouts = 0;
  for (int i = 0; i < FloatingNumbers::TEXTS_COUNT; ++i)
    shownPayouts +=
        floating._goAllTexts[i]->activeSelf() && floating._lblAllTexts[i]->text == "+99";
  EXPECT_EQ(shownPayouts, 1);
}

TEST_F(ZooStands, StandNumbersAboveFiveAreIgnored) {
  // Comparing the whole saved state also catches a write that lands on some other field. 6 and -1
  // lie just outside the valid range 0 to 5.
  const GameData saved = Defines::data;
  game().UpdateStands(6);
  game().UpdateStands(-1);
  EXPECT_EQ(Defines::data, saved);
}

}  // namespace
