#include <gtest/gtest.h>

#include <string>

#include "test_names.h"
#include "text/upper_case.h"

namespace {

struct UpperCase {
  std::string in, out;
};

class ToUpperTable : public ::testing::TestWithParam<UpperCase> {};

TEST_P(ToUpperTable, MapsEachLetterToItsCapital) {
  EXPECT_EQ(ToUpper(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ToUpperTable,
    ::testing::Values(UpperCase{"polar bear 42/min", "POLAR BEAR 42/MIN"},
                      UpperCase{"éléphant, zèbre, pingüino, leão",
                                "ÉLÉPHANT, ZÈBRE, PINGÜINO, LEÃO"},
                      UpperCase{"çàâêîôûëïüÿ", "ÇÀÂÊÎÔÛËÏÜŸ"},
                      UpperCase{"ÀÉÎ already", "ÀÉÎ ALREADY"},
                      // ß has no capital in most fonts: it stays.
                      UpperCase{"straße", "STRAßE"},
                      // Latin Extended-A flips which of a pair is the capital twice.
                      UpperCase{"āčğı", "ĀČĞI"}, UpperCase{"łódź ňŋőž", "ŁÓDŹ ŇŊŐŽ"},
                      UpperCase{"ĸŉ", "ĸŉ"}, UpperCase{"ſ", "S"},
                      // Signs among the accented letters are not letters.
                      UpperCase{"÷×µ", "÷×µ"}, UpperCase{"детёныши, ђ", "ДЕТЁНЫШИ, Ђ"},
                      UpperCase{"بطريق", "بطريق"}, UpperCase{"🐧 ok", "🐧 OK"},
                      // Bytes that are not UTF-8 pass through unchanged.
                      UpperCase{"a\xff\xfe"
                                "b\xc3",
                                "A\xff\xfe"
                                "B\xc3"},
                      UpperCase{"\xc0\xa1z", "\xc0\xa1Z"}),
    [](const ::testing::TestParamInfo<UpperCase>& info) {
      return NameOf(info.param.in, "Signs") + "_" + std::to_string(info.index);
    });

}  // namespace
