/*
 * Runs engine::ReadJson over a table of texts and checks both whether a value comes back and which
 * problem text is filled in, with most rows probing the nesting limit from either side.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json_reader.h"

namespace {

// Levels already in `inside` add to the count: limit - 1 arrays around {"a":{}}, itself two deep,
// make limit + 1.
std::string Nested(int levels, const std::string& inside = "") {
  return std::string(static_cast<size_t>(levels), '[') + inside +
         std::string(static_cast<size_t>(levels), ']');
}

TEST(JsonReaderTest, NestingPastTheLimitIsRefusedWhileShallowerTextReads) {
  const int limit = engine::kMaxJsonDepth;
  const struct {
    const char* what;
    std::string text;
    bool reads;
    const char* problem;
  } cases[] = {
      {"arrays at the limit", Nested(limit), true, ""},
      {"arrays one past it", Nested(limit + 1), false, "nests deeper"},
      {"objects one past it", Nested(limit - 1, "{\"a\":{}}"), false, "nests deeper"},
      {"a hundred thousand levels", Nested(100000), false, "nests deeper"},
      {"an unclosed deep text", std::string(100000, '['), false, "nests deeper"},
      {"brackets inside a text", "{\"a\":\"" + Nested(100) + "\"}", true, ""},
      {"a record as written", "{\"version\":1,\"iZooData\":[[0,1],[2,3]]}", true, ""},
      {"not JSON", "{\"a\":", false, "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    const auto j = engine::ReadJson(c.text, problem);
    EXPECT_EQ(j.has_value(), c.reads);
    // Only a part of the message is compared, so its other wording may change.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

}  // namespace
