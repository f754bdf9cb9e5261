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

// Where a label's letters land: the pixels it changes against the same frame without it.
struct Ink {
  int inside = 0,
      outside = 0;  // changed pixels within the label's box (one pixel of slack), beyond
  float width = 0;  // from the leftmost changed pixel to the rightmost
};

class LabelFitTest : public SdlTest {
 protected:
  Ink inkOf(const char* text, engine::Vec2 size, float fontSize, bool bold) {
    engine::Object& o = e.sceneRoot().addChild("Fitted");
    o.localPosition = {540, 960, 0};
    o.size = {size.x, size.y};
    auto& label = o.add<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.color = engine::kBlack;
    const Shot with = shoot("fitted", false);
    o.setActive(false);
    const Shot without = shoot("fitted-hidden", false);
    const engine::sdl::PixelRect box = screenBox("Fitted");
    Ink ink;
    float left = float(with.width), right = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        if (with.at(x, y) == without.at(x, y)) continue;
        left = std::min(left, float(x));
        right = std::max(right, float(x + 1));
        const bool in =
            x >= box.x - 1 && x <= box.right() + 1 && y >= box.y - 1 && y <= box.bottom() + 1;
        ++(in ? ink.inside : ink.outside);
      }
    ink.width = std::max(0.0f, right - left) / float(box.w);
    return ink;
  }
};

// A word too long for its label (a long translation) is shrunk into the label's box instead of
// spilling over its neighbours.
TEST_F(LabelFitTest, AWordLongerThanItsLabelStaysInsideTheLabel) {
  ASSERT_TRUE(opened);
  const Ink ink = inkOf("ADMINISTRATION", {200, 90}, 48, false);
  EXPECT_GT(ink.inside, 0);
  EXPECT_EQ(ink.outside, 0);
}

// A name too long for one line of its label is set in one line of a smaller font, as wide as
// the label, rather than squeezed into two lines of tiny letters.
TEST_F(LabelFitTest, ATooLongNameIsSetInASmallerFontThatFillsItsLabel) {
  ASSERT_TRUE(opened);
  const Ink ink = inkOf("AUSGEWOGENE ERNÄHRUNG", {420, 50}, 34, true);
  EXPECT_EQ(ink.outside, 0);
  EXPECT_GT(ink.width, 0.8f) << "the name is drawn narrow, in two small lines";
}

}  // namespace
