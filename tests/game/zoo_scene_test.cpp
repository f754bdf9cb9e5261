#include <string>

#include "fx/floating_numbers.h"
#include "game_fixture.h"
#include "zoo/entrace.h"
#include "zoo/peoples.h"
#include "zoo/stand_script.h"

namespace {

const std::string kBoard = "Canvas/Zoo/Board/";

std::string TileName(int i) {
  return (i < 10 ? "Tile0" : "Tile") + std::to_string(i);
}

class ZooScene : public GameTest, public ::testing::WithParamInterface<int> {};

// Every part of the zoo the controller and the tiles work on, in each of the six zoos.
TEST_P(ZooScene, HasEveryPartOfTheZoo) {
  loadZoo(GetParam());
  EXPECT_TRUE(at("Canvas/Zoo").get<engine::ScrollView>());
  EXPECT_TRUE(at("Canvas/Header/Money").get<engine::Label>());
  EXPECT_TRUE(at("Canvas/Header/Income").get<engine::Label>());
  EXPECT_TRUE(at("Canvas/FloatingNumbers/Template").get<engine::FadeGroup>());
  for (int i = 0; i < Game::TILES_COUNT; ++i) {
    const std::string t = kBoard + TileName(i);
    for (const char* part : {"Park", "Outlet", "Center", "Thumbnail", "Number", "Upgrade",
                             "Overlay", "Points0", "Points1", "Points2", "Points3", "Points4"})
      EXPECT_NE(e.find(t + "/" + part), nullptr) << t << "/" << part;
    EXPECT_EQ(tile(i)._lblTileNumber->text, std::to_string(i + 1));
    EXPECT_EQ(tile(i).pplScript->goGoPeoplesPoints.size(), 5u);
  }
  for (int s = 0; s < Game::STANDS_COUNT; ++s) {
    const std::string stand = kBoard + "Stand" + std::to_string(s);
    EXPECT_TRUE(at(stand).get<StandScript>());
    EXPECT_TRUE(at(stand + "/Gain").get<engine::Button>());
  }
  // The figures stand on the walking points once placed; the controller keeps them all.
  EXPECT_GE(game()._goPeoplesHolder.size(), 75u);
  EXPECT_TRUE(at(kBoard + "Entrance").get<Entrace>());
}

// The visitor shuffle needs more free points than the most visitors (75), and a point in
// every group in use.
TEST_P(ZooScene, OffersMoreWalkingPointsThanVisitors) {
  loadZoo(GetParam());
  size_t points = game().entraceScript->pplScript->pointsCount;
  EXPECT_GT(points, 0u);
  for (ZooTile* t : game()._ztAllTiles) {
    EXPECT_GT(t->pplScript->pointsCount, 0) << "tile " << t->GetTileIndex();
    points += t->pplScript->pointsCount;
  }
  EXPECT_GT(points, 75u);
}

INSTANTIATE_TEST_SUITE_P(Zoos, ZooScene, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Zoo" + std::to_string(info.param);
                         });

}  // namespace
