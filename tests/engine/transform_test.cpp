#include "engine/object.h"
#include "engine_fixture.h"

namespace {

// A child follows its parents' positions and scales, but not their angles: turning (or
// mirroring) a parent neither moves its children round it nor turns them, and an object is drawn
// turned by its own angles only. Content that must turn with a parent is part of its picture.
TEST_F(EngineTest, ChildrenFollowTheirParentsPositionAndScaleButNotTheirAngles) {
  engine::Object& parent = make("parent");
  parent.localPosition = {100, 200, 0};
  parent.localScale = {2, 3, 1};
  engine::Object& child = parent.addChild("child");
  child.localPosition = {10, 10, 0};
  child.localScale = {0.5f, 0.5f, 1};
  const engine::Vec3 where{120, 230, 0};

  EXPECT_EQ(child.worldPosition(), where);
  EXPECT_EQ(child.worldScale(), (engine::Vec3{1, 1.5f, 1}));
  for (const engine::Vec3 angles : {engine::Vec3{0, 0, 90}, engine::Vec3{0, 180, 0}}) {
    parent.localEuler = angles;
    EXPECT_EQ(child.worldPosition(), where);
    EXPECT_EQ(child.worldScale(), (engine::Vec3{1, 1.5f, 1}));
    EXPECT_EQ(child.localEuler, (engine::Vec3{}));
  }
}

}  // namespace
