#include <gtest/gtest.h>

#include <string>

#include "engine/bidi_text.h"

namespace {

struct OrderCase {
  const char* name;
  std::u32string text;
  std::u32string laidOut;  // what a right-to-left layout is handed
};

class RightToLeftOrder : public testing::TestWithParam<OrderCase> {};

// Each run of digits or Latin letters comes back reversed, so the right-to-left layout,
// which reverses everything, shows it in its own order again.
TEST_P(RightToLeftOrder, TurnsEachLeftToRightRun) {
  EXPECT_EQ(engine::orderForRightToLeft(GetParam().text), GetParam().laidOut);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RightToLeftOrder,
    testing::Values(OrderCase{"Times", U"الأثر 0:20 → 0:19", U"الأثر 02:0 → 91:0"},
                    OrderCase{"SignedPercents", U"الأرباح +0 % → +20 %", U"الأرباح 0+ % → 02+ %"},
                    OrderCase{"TimesWithoutWord", U"0:20 → 0:19", U"02:0 → 91:0"},
                    OrderCase{"NumberAlone", U"لمدة 15 دقيقة", U"لمدة 51 دقيقة"},
                    OrderCase{"DecimalWithSuffix", U"ربح 1.5K", U"ربح K5.1"},
                    OrderCase{"MinusAndPercentSign", U"تغيير −5 و 20%", U"تغيير 5− و %02"},
                    OrderCase{"SentenceEndStaysOutside", U"دقائق: 12.", U"دقائق: 21."},
                    OrderCase{"FileName", U"تم الحفظ في zoo-save.txt", U"تم الحفظ في txt.evas-ooz"},
                    OrderCase{"LatinPhrase", U"زر Zoo Park الآن", U"زر kraP ooZ الآن"},
                    OrderCase{"LatinThenNumberApart", U"مستوى Park 12", U"مستوى kraP 21"},
                    OrderCase{"PureArabic", U"القائمة الرئيسية!", U"القائمة الرئيسية!"},
                    OrderCase{"Empty", U"", U""}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Only a text with Arabic letters is laid out right to left; every other text is left alone.
TEST(RightToLeftLetters, FoundOnlyInArabicTexts) {
  EXPECT_TRUE(engine::hasRightToLeftLetters(U"الأثر 0:20"));
  EXPECT_TRUE(engine::hasRightToLeftLetters(U"\uFEFB"));  // a presentation form
  EXPECT_FALSE(engine::hasRightToLeftLetters(U"EARNINGS +10 % → +20 %"));
  EXPECT_FALSE(engine::hasRightToLeftLetters(U"Привет, 1.5K"));
  EXPECT_FALSE(engine::hasRightToLeftLetters(U""));
}

}  // namespace
