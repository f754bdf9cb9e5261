#include <sstream>

#include "engine/components.h"
#include "engine/label_row.h"
#include "engine_fixture.h"

namespace {

// Every character half as wide as the size, every line as high as it; lines break between
// words.
class HalfWidthMetrics : public engine::TextMetrics {
 public:
  int calls = 0;
  engine::TextExtent measure(const engine::Label& label, int pixels, float wrapWidth) override {
    ++calls;
    const float letter = 0.5f * float(pixels);
    std::istringstream words(label.text);
    std::string word;
    float line = 0, widest = 0;
    int lines = 1;
    while (words >> word) {
      const float wide = letter * float(word.size());
      const float joined = line == 0 ? wide : line + letter + wide;
      if (wrapWidth > 0 && line > 0 && joined > wrapWidth) {
        ++lines;
        line = wide;
      } else {
        line = joined;
      }
      widest = std::max(widest, line);
    }
    return {widest, float(lines * pixels)};
  }
};

struct RowCase {
  const char* name;
  std::vector<std::string> texts;
  int size;  // the row's one size, aimed at 40 in boxes 200 x 100
};

class LabelRowTest : public EngineTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  engine::Label& addLabel(engine::LabelRow& row, const std::string& text) {
    engine::Object& object = make("Label" + std::to_string(row.labels().size()));
    object.size = {200, 100};
    auto& label = object.add<engine::Label>();
    label.fontSize = 40;
    label.text = text;
    row.add(label);
    return label;
  }
  HalfWidthMetrics metrics;
};

// With 3 % of 200 kept free on each side there are 188 units of room: a word of n letters
// fits one line up to 376 / n.
TEST_P(LabelRowTest, EveryLabelOfTheRowGetsOneSizeTheLargestThatFitsThemAll) {
  engine::LabelRow& row = make("Row").add<engine::LabelRow>();
  for (const std::string& text : GetParam().texts) addLabel(row, text);
  EXPECT_EQ(row.fontSize(metrics), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LabelRowTest,
    ::testing::Values(
        RowCase{"ShortCaptionsKeepTheSizeAimedFor", {"OK", "YES", "NO"}, 40},
        // 11 letters fit at 34 (187 units), not at 36: the short captions follow the long one.
        RowCase{"OneLongCaptionSetsTheWholeRow", {"OK", "RESTART ZOO", "NO"}, 34},
        // 14 letters fit one line at 26 (182 units), readable (at least 26 of 40): no wrapping,
        // although two lines of 7 would fit at 40.
        RowCase{"OneLineWhileAReadableSizeHoldsIt", {"RESTART THEZOO", "OK"}, 26},
        // 19 letters need 19 for one line, below readable: that caption takes two lines
        // ("BACK TO THE" of 11 letters and "BIG MAP"), at 34, and the other stays on its one.
        RowCase{"TwoLinesOnlyWhereOneWouldBeTooSmall", {"BACK TO THE BIG MAP", "OK"}, 34},
        RowCase{"EmptyCaptionsAreLeftOut", {"", "OK"}, 40},
        // One word of 30 letters fits nowhere: the row stops at its smallest size, 16, and
        // the drawer shrinks what still spills over.
        RowCase{
            "AWordThatNeverFitsStopsAtTheSmallestSize", {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"}, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelRowTest, TheSizeIsMeasuredAgainOnlyWhenATextOrABoxChanged) {
  engine::LabelRow& row = make("Row").add<engine::LabelRow>();
  engine::Label& yes = addLabel(row, "YES");
  addLabel(row, "NO");
  EXPECT_EQ(row.fontSize(metrics), 40);
  const int measured = metrics.calls;
  EXPECT_EQ(row.fontSize(metrics), 40);
  EXPECT_EQ(metrics.calls, measured);

  yes.text = "RESTART ZOO";
  EXPECT_EQ(row.fontSize(metrics), 34);
  yes.object().size.x = 400;
  EXPECT_EQ(row.fontSize(metrics), 40);
  EXPECT_EQ(yes.row, &row);
}

}  // namespace
