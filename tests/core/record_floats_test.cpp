// The text of a saved record: floats in their shortest exact form, the one std::to_chars gives,
// and the same text whether the codec encodes a record afresh or after earlier saves.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <thread>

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

std::string EncodedOnANewThread(const GameData& record) {
  std::string text;
  std::thread([&] { core::encodeRecord(record, text); }).join();
  return text;
}

TEST(RecordFloatsTest, ARecordChangedAfterASaveReadsAsOneEncodedAfresh) {
  GameData record;
  std::string text;
  core::encodeRecord(record, text);
  record.fMoneyPerZoo[2] = {123.25f, 6};
  record.iZooData2[0][3] = 187;
  core::encodeRecord(record, text);
  EXPECT_EQ(text, EncodedOnANewThread(record));
  GameData read;
  EXPECT_EQ(core::decodeRecord(text, read), "");
  EXPECT_TRUE(read == record);
}

}  // namespace
