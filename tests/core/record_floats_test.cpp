// Floats in a saved record are written in their shortest exact form, the one std::to_chars gives,
// whichever way the codec reaches it.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "core/game_data.h"
#include "core/record_codec.h"

namespace {

std::string ShortestForm(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return {text, result.ptr};
}

TEST(RecordFloatsTest, FactorsAreWrittenInTheirShortestExactForm) {
  const float values[] = {0,       -0.0f, 1,    7,      99999, 100000,   120000,
                          1000000, -3,    2.5f, 0.001f, 1.1f,  16777216, -100000};
  GameData record;
  std::string expected = "\"fBonusMultiplicator\":[[";
  for (size_t i = 0; i < std::size(values); ++i) {
    record.fBonusMultiplicator[0][i] = values[i];
    expected += (i == 0 ? "" : ",") + ShortestForm(values[i]);
  }
  std::string text;
  EXPECT_EQ(core::encodeRecord(record, text), 0);
  EXPECT_NE(text.find(expected + ","), std::string::npos) << text;
}

}  // namespace
