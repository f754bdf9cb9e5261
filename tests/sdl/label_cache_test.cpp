// Label pictures are painted once and kept while their look stays: a new colour or a fade
// reuses the picture, new text, size or typed length paints it anew.
#include "sdl/sdl_fixture.h"

namespace {

struct ChangeCase {
  const char* name;
  void (*change)(engine::Label&);
  int paints;  // label pictures painted by the change
};

class LabelCacheTest : public SdlTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LabelCacheTest, RepaintsALabelOnlyWhenItsPictureChanges) {
  ASSERT_TRUE(opened);
  engine::Object& o = e.sceneRoot().addChild("Caption");
  o.localPosition = {540, 960, 0};
  o.size = {600, 100};
  auto& label = o.add<engine::Label>();
  label.text = "Welcome back!";
  label.fontSize = 60;
  window.draw(e);
  window.draw(e);
  const int painted = window.stats().labelsRendered;
  ASSERT_EQ(painted, 1) << "drawn twice, painted once";

  GetParam().change(label);
  window.draw(e);
  window.draw(e);
  EXPECT_EQ(window.stats().labelsRendered - painted, GetParam().paints);
}

const ChangeCase kChanges[] = {
    {"colour",
     [](engine::Label& l) {
       l.color = {1, 0.8f, 0.2f, 1};
     },
     0},
    {"fade", [](engine::Label& l) { l.color.a = 0.4f; }, 0},
    {"same_text_again", [](engine::Label& l) { l.text = "Welcome back!"; }, 0},
    {"text", [](engine::Label& l) { l.text = "7.5K"; }, 1},
    {"font_size", [](engine::Label& l) { l.fontSize = 40; }, 1},
    {"typed_length", [](engine::Label& l) { l.visibleCharacters = 4; }, 1},
};
INSTANTIATE_TEST_SUITE_P(Changes, LabelCacheTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A word too long for its label (a long translation) is shrunk into the label's width
// instead of spilling over its neighbours.
TEST_F(SdlTest, AWordLongerThanItsLabelStaysInsideTheLabelsWidth) {
  ASSERT_TRUE(opened);
  engine::Object& o = e.sceneRoot().addChild("Tab");
  o.localPosition = {540, 960, 0};
  o.size = {200, 90};
  auto& label = o.add<engine::Label>();
  label.text = "ADMINISTRATION";
  label.fontSize = 48;
  label.color = engine::kBlack;
  const Shot with = shoot("long-word", false);
  o.setActive(false);
  const Shot without = shoot("long-word-hidden", false);
  const engine::sdl::PixelRect box = screenBox("Tab");
  int inside = 0, outside = 0;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      if (with.at(x, y) == without.at(x, y)) continue;
      ++(x >= box.x - 1 && x <= box.right() + 1 ? inside : outside);
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

// A name too long for one line of its label is set in one line of a smaller font, as wide as
// the label, rather than squeezed into two lines of tiny letters.
TEST_F(SdlTest, ATooLongNameIsSetInASmallerFontThatFillsItsLabel) {
  ASSERT_TRUE(opened);
  engine::Object& o = e.sceneRoot().addChild("Name");
  o.localPosition = {540, 960, 0};
  o.size = {420, 50};
  auto& label = o.add<engine::Label>();
  label.text = "AUSGEWOGENE ERNÄHRUNG";
  label.fontSize = 34;
  label.bold = true;
  label.color = engine::kBlack;
  const Shot with = shoot("long-name", false);
  o.setActive(false);
  const Shot without = shoot("long-name-hidden", false);
  const engine::sdl::PixelRect box = screenBox("Name");
  float left = float(with.width), right = 0;
  int outside = 0;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      if (with.at(x, y) == without.at(x, y)) continue;
      left = std::min(left, float(x));
      right = std::max(right, float(x + 1));
      if (x < box.x - 1 || x > box.right() + 1 || y < box.y - 1 || y > box.bottom() + 1) ++outside;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(right - left, 0.8f * box.w) << "the name is drawn narrow, in two small lines";
}

}  // namespace
