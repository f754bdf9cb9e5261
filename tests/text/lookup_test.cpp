/*
 * Looks up ids that the English table lacks: each gives an empty text and is logged once, however
 * often it is asked for.
 */
#include <string>

#include "text/lstring.h"
#include "text_fixture.h"

namespace {

TEST_F(TextTest, MissingIdGivesEmptyTextAndOneLogLine) {
  startService("English");
  // Three lookups of the same id must leave one log line, not three.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(text("NO_SUCH_TEXT"), "");
  EXPECT_EQ(logLinesContaining("NO_SUCH_TEXT"), 1);
  EXPECT_EQ(text(LString::OK), "OK");
}

TEST_F(TextTest, EachMissingIdIsLoggedOnItsOwn) {
  startService("English");
  text("FIRST_MISSING");
  text("SECOND_MISSING");
  text("FIRST_MISSING");
  EXPECT_EQ(logLinesContaining("FIRST_MISSING"), 1);
  EXPECT_EQ(logLinesContaining("SECOND_MISSING"), 1);
}

TEST_F(TextTest, IdsAreCaseSensitive) {
  startService("English");
  EXPECT_EQ(text("yes"), "");
  EXPECT_EQ(text(LString::YES), "Yes");
}

}  // namespace
