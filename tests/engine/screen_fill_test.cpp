// ScreenFill carries an object's box out to the screen's edges on the sides it names: hits land
// there as in the box, and a scroll view so carried clips its content to the larger box.
#include "engine/screen_fill.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace {

using engine::Bounds;
using Fill = engine::ScreenFill::Fill;

constexpr Bounds kCanvas{0, 0, 1080, 1920};
constexpr Bounds kTall{0, -210, 1080, 2130};
constexpr Bounds kWide{-300, 0, 1380, 1920};

struct CoverCase {
  const char* name;
  Bounds screen;
  bool left, right, bottom, top;
  Bounds covered;
};

class CoveredBoundsTest : public EngineTest, public ::testing::WithParamInterface<CoverCase> {};

// A box of 200 x 100 about (540, 1800) in a parent moved and scaled, so the world transform
// counts.
TEST_P(CoveredBoundsTest, CarriesOnlyTheNamedSidesOutAndNeverIn) {
  const CoverCase& c = GetParam();
  engine::Object& parent = make("Parent");
  parent.localPosition = {40, 100, 0};
  parent.localScale = {2, 2, 1};
  engine::Object& box = parent.addChild("Box");
  box.localPosition = {250, 850, 0};
  box.size = {100, 50};
  box.add<engine::ScreenFill>(Fill::Edges, c.left, c.right, c.bottom, c.top);
  const Bounds covered = engine::CoveredBounds(box, c.screen);
  EXPECT_FLOAT_EQ(covered.left, c.covered.left);
  EXPECT_FLOAT_EQ(covered.bottom, c.covered.bottom);
  EXPECT_FLOAT_EQ(covered.right, c.covered.right);
  EXPECT_FLOAT_EQ(covered.top, c.covered.top);
}

const CoverCase kCovers[] = {
    {"no_screen_keeps_the_box", {}, true, true, true, true, {440, 1750, 640, 1850}},
    {"canvas_screen_all_sides", kCanvas, true, true, true, true, {0, 0, 1080, 1920}},
    {"tall_screen_top_only", kTall, false, false, false, true, {440, 1750, 640, 2130}},
    {"tall_screen_sides_and_bottom", kTall, true, true, true, false, {0, -210, 1080, 1850}},
    {"wide_screen_left_and_right", kWide, true, true, false, false, {-300, 1750, 1380, 1850}},
    {"screen_inside_the_box",
     {500, 1780, 600, 1820},
     true,
     true,
     true,
     true,
     {440, 1750, 640, 1850}},
};
INSTANTIATE_TEST_SUITE_P(Screens, CoveredBoundsTest, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenFillHitTest : public EngineTest {
 protected:
  engine::Object& addButton(engine::Object& parent, const std::string& name, engine::Vec3 at,
                            engine::Vec2 size) {
    engine::Object& o = parent.addChild(name);
    o.localPosition = at;
    o.size = size;
    o.add<engine::Button>();
    return o;
  }
};

TEST_F(ScreenFillHitTest, AFilledBoxTakesTapsInTheRoomBesideTheCanvas) {
  engine::Object& shadow = addButton(e.sceneRoot(), "Shadow", {540, 960, 0}, {1080, 1920});
  shadow.add<engine::ScreenFill>();
  const engine::Vec2 aboveTheCanvas{540, 2100}, leftOfIt{-200, 960};
  EXPECT_EQ(e.hitTest(aboveTheCanvas), nullptr) << "headless there is no room";
  e.setScreen(kTall);
  EXPECT_EQ(e.hitTest(aboveTheCanvas), &shadow);
  EXPECT_EQ(e.hitTest(leftOfIt), nullptr) << "beyond the screen";
  e.setScreen(kWide);
  EXPECT_EQ(e.hitTest(leftOfIt), &shadow);
}

TEST_F(ScreenFillHitTest, AScrollViewCarriedDownClipsItsContentToTheLargerBox) {
  engine::Object& view = make("View");
  view.localPosition = {540, 875, 0};
  view.size = {1080, 1750};
  view.add<engine::ScrollView>();
  // Content below the view's own box: in the room under the canvas of a tall screen.
  engine::Object& below = addButton(view, "Below", {0, -950, 0}, {200, 100});
  e.setScreen(kTall);
  const engine::Vec2 inTheRoom{540, -75};
  EXPECT_EQ(e.hitTest(inTheRoom), nullptr) << "clipped to the view's own box";
  view.add<engine::ScreenFill>(Fill::Edges, true, true, true, false);
  EXPECT_EQ(e.hitTest(inTheRoom), &below);
}

}  // namespace
