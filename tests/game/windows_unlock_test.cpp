/*
 * Checks the celebration that opens when a purchase takes a habitat into a new picture stage: its
 * picture, its animation, and that closing it undoes the lift. The tile is moved from the board
 * into the celebration's holder, doubled there, and later given back with its old parent, sibling
 * index, position and scale, so tests record these beforehand. The show is started through the
 * upgrade window, except in the last test, which calls StartUpdateAnimation directly to start two
 * in a row.
 */
#include "core/defines_state.h"
#include "windows_fixture.h"
#include "zoo/peoples.h"

namespace {

using CelebrationTest = WindowsTest;

constexpr const char* kCelebration = "Canvas/Celebration";

struct StageCase {
  int fromLevel;
  float thousands;  // the money, in thousands as a save holds it: covers what MAX then buys
  int toLevel;
  int stage;  // the stage celebrated, 0 for none
};

std::string StageCaseName(const ::testing::TestParamInfo<StageCase>& info) {
  return "From" + std::to_string(info.param.fromLevel) + "To" + std::to_string(info.param.toLevel);
}

class CelebrationStages : public WindowsTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(CelebrationStages, APurchaseIntoANewStageCelebratesItsPicture) {
  const StageCase c = GetParam();
  setMoney(0, c.thousands, 3);
  loadFirstZoo();
  setLevel(0, kZebra, c.fromLevel);
  openHabitat(kZebra);
  // Choice 2 is MAX. The window is called directly because level 0 opens with the restore panel
  // and the other cases with the upgrade panel, whose Buy buttons have different paths.
  upgrade().ChangeMultiplier(2);
  upgrade().UpgradeOutlet();

  EXPECT_EQ(Defines::data.iZooData2[0][kZebra], c.toLevel);
  EXPECT_EQ(shown(kCelebration), c.stage > 0);
  if (c.stage > 0) {
    EXPECT_EQ(celebration().sprImg, tile(kZebra)._sprAllImages[c.stage]);
    EXPECT_EQ(celebration()._tmpZooTile, &tile(kZebra));
  }
}

// The zebra's price is 2K at any level until it has been bought here once.
INSTANTIATE_TEST_SUITE_P(Stages, CelebrationStages,
                         ::testing::Values(StageCase{0, 2, 1, 1},
                                           // 2K + 2.2K + 2.42K + 2.662K, short of a fifth level
                                           StageCase{8, 9.3f, 12, 2}, StageCase{11, 2, 12, 0}),
                         StageCaseName);

// Starts the celebration of the penguin reaching level 10.
class CelebrationOpen : public WindowsTest {
 protected:
  void SetUp() override {
    setMoney(0, 500, 15);
    loadFirstZoo(9);
    // These have to be read before the purchase below, which moves the tile into the celebration's
    // holder.
    board = tile(kPenguin).object().parent();
    siblingIndex = tile(kPenguin).object().siblingIndex();
    place = tile(kPenguin).object().localPosition;
    openHabitat(kPenguin);
    // One level on from 9 is 10, where stage 2 begins, so this tap opens the celebration.
    tapUpgrade("Panel/Upgrade/Buy");
  }
  engine::Object* board = nullptr;
  int siblingIndex = 0;
  engine::Vec3 place;
};

TEST_F(CelebrationOpen, TheTileIsLiftedAndDoubledThenTheShinesGrowAndShrink) {
  engine::Object& tileObject = tile(kPenguin).object();
  UnlockAnimation& show = celebration();
  EXPECT_EQ(tileObject.parent(), show._tHolder);
  EXPECT_EQ(tileObject.localPosition, (engine::Vec3{0, 0, 0}));

  // The waits add up: the tile has doubled by 0.27 s, the second shine is at full size by 0.44 s,
  // and the first has shrunk to nothing by 1.04 s.
  runFor(0.27f);
  EXPECT_EQ(tileObject.localScale, (engine::Vec3{2, 2, 2}));
  runFor(0.17f);
  EXPECT_FLOAT_EQ(show._goShine[1]->localScale.x, 1);
  runFor(0.6f);
  EXPECT_FLOAT_EQ(show._goShine[0]->localScale.x, 0);
  EXPECT_EQ(tile(kPenguin)._goOutlet->get<engine::Image>()->sprite,
            tile(kPenguin)._sprAllImages[2]);
  EXPECT_TRUE(shown(kCelebration));
  EXPECT_EQ(tileObject.parent(), show._tHolder);
}

TEST_F(CelebrationOpen, ClosingEarlyPutsTheTileBackWithItsNewPicture) {
  // At 0.3 s the second shine is still due to reach full size, so Continue interrupts a running
  // animation.
  runFor(0.3f);
  tap("Canvas/Celebration/Continue");

  engine::Object& tileObject = tile(kPenguin).object();
  UnlockAnimation& show = celebration();
  EXPECT_FALSE(shown(kCelebration));
  EXPECT_EQ(tileObject.parent(), board);
  EXPECT_EQ(tileObject.siblingIndex(), siblingIndex);
  EXPECT_EQ(tileObject.localPosition, place);
  EXPECT_EQ(tileObject.localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(tile(kPenguin)._goOutlet->get<engine::Image>()->sprite,
            tile(kPenguin)._sprAllImages[2]);
  // A tween that outlived the close would go on changing a tile already back on the board.
  EXPECT_FALSE(e.tweens().isTweening(*show._goShine[0]));
  EXPECT_FALSE(e.tweens().isTweening(*show._goShine[1]));
  EXPECT_FALSE(e.tweens().isTweening(tileObject));
  EXPECT_EQ(show._tmpZooTile, nullptr);
}

TEST_F(CelebrationOpen, WhileOpenTheZooPausesAndTheUpgradeIconStaysHidden) {
  runFor(1);
  EXPECT_FALSE(tile(kPenguin)._goUpdateIcons->activeSelf());
  const std::string before = money();
  // In a running zoo 21 s is long enough for a payout, so an unchanged balance shows that earning
  // has stopped.
  runFor(21);
  EXPECT_EQ(money(), before);
}

// The purchase's window gives way at once: fading out, its panel would show under the
// celebration's dimming; nor does the lifted tile show its upgrade icon. The window opens again
// as before, its shadow fading in.
TEST_F(CelebrationOpen, TheCelebrationsFirstFrameShowsNeitherTheWindowNorTheTilesIcon) {
  EXPECT_TRUE(shown(kCelebration));
  // A tap on Close leaves the window shown until its fade ends; after this purchase it must be
  // hidden without such a wait.
  EXPECT_FALSE(shown(kUpgrade));
  EXPECT_FALSE(tile(kPenguin)._goUpdateIcons->activeSelf());
  tap("Canvas/Celebration/Continue");
  openHabitat(kPenguin);
  EXPECT_TRUE(shown(kUpgrade));
  EXPECT_FLOAT_EQ(upgrade().imgShadow->color.a, 0.5f);
}

// Keeps the order of the children, so comparing two lists catches a child that was added, lost or
// moved among its siblings.
std::vector<std::string> ChildNames(const engine::Object& object) {
  std::vector<std::string> names;
  for (const auto& child : object.children()) names.push_back(child->name());
  return names;
}

// The walk starts at the parent, so an object does not count as under itself, and it ends with
// false after a root, whose parent is null.
bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
  for (const engine::Object* o = object.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// A visitor on the path below a habitat stays there on the board, under the celebration's
// dimming, while the tile itself is lifted and doubled; it stands on the tile's point again
// once the tile is back.
TEST_F(CelebrationTest, TheLiftedTilesVisitorsStayOnTheBoardUnderTheDimming) {
  setMoney(0, 500, 15);
  loadFirstZoo(9);
  openHabitat(kPenguin);
  engine::Object& tileObject = tile(kPenguin).object();
  const std::vector<std::string> tileChildren = ChildNames(tileObject);
  const std::vector<std::string> boardChildren = ChildNames(*tileObject.parent());
  engine::Object& point = *tile(kPenguin).pplScript->_tPoints[0];
  engine::Object& visitor = *game()._goPeoplesHolder[0];
  // Zeroing the local position after parenting puts the visitor exactly on the tile's point; its
  // world position is then noted while the tile is still on the board.
  visitor.setParent(point);
  visitor.localPosition = {};
  const engine::Vec3 where = visitor.worldPosition();

  tapUpgrade("Panel/Upgrade/Buy");
  runFor(0.5f);
  ASSERT_TRUE(shown(kCelebration));
  // The tile must really be doubled at this moment, or the visitor's unchanged position and scale
  // would prove nothing.
  EXPECT_EQ(tileObject.localScale, (engine::Vec3{2, 2, 2}));
  EXPECT_FALSE(IsUnder(visitor, at(kCelebration)));
  EXPECT_TRUE(visitor.activeInHierarchy());
  EXPECT_EQ(visitor.worldPosition(), where);
  EXPECT_EQ(visitor.worldScale(), (engine::Vec3{1, 1, 1}));

  tap("Canvas/Celebration/Continue");
  EXPECT_EQ(visitor.parent(), &point);
  EXPECT_TRUE(IsUnder(point, tileObject));
  EXPECT_EQ(visitor.worldPosition(), where);
  EXPECT_EQ(ChildNames(tileObject), tileChildren);
  EXPECT_EQ(ChildNames(*tileObject.parent()), boardChildren);
}

class ShineTurn : public WindowsTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShineTurn, TheShinesTurnAFixedStepPerFrame) {
  setMoney(0, 500, 15);
  loadFirstZoo(9);
  openHabitat(kPenguin);
  upgrade().UpgradeOutlet();
  UnlockAnimation& show = celebration();
  const float start0 = show._goShine[0]->localEuler.z;
  const float start1 = show._goShine[1]->localEuler.z;
  // In 60 frames the shines turn by 3 in opposite directions, 0.05 a frame. That takes 1 s at 60
  // frames a second but 3 s at 20, so a turn scaled by elapsed time could not pass both cases.
  frames(60, GetParam());
  EXPECT_NEAR(show._goShine[0]->localEuler.z - start0, 3.0f, 1e-3f);
  EXPECT_NEAR(show._goShine[1]->localEuler.z - start1, -3.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ShineTurn, ::testing::Values(1 / 60.f, 1 / 20.f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // Adding 0.5 before the cast rounds to the nearest whole number, so a
                           // quotient just under 60 is not cut to 59.
                           return "FramesPerSecond" + std::to_string(int(1 / info.param + 0.5f));
                         });

TEST_F(CelebrationTest, ASecondCelebrationGivesTheFirstTileBackFirst) {
  loadFirstZoo();
  engine::Object* board = tile(kPenguin).object().parent();
  const int penguinIndex = tile(kPenguin).object().siblingIndex();
  celebration().StartUpdateAnimation(&tile(kPenguin), tile(kPenguin)._sprAllImages[1]);
  // No close comes between the two calls, so this one has to return the penguin to its place
  // before it lifts the zebra, or the penguin would stay in the holder.
  celebration().StartUpdateAnimation(&tile(kZebra), tile(kZebra)._sprAllImages[1]);

  EXPECT_EQ(tile(kPenguin).object().parent(), board);
  EXPECT_EQ(tile(kPenguin).object().siblingIndex(), penguinIndex);
  EXPECT_EQ(tile(kZebra).object().parent(), celebration()._tHolder);
  celebration().CloseWindow();
  EXPECT_EQ(tile(kZebra).object().parent(), board);
}

}  // namespace
