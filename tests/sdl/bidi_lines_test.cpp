#include <gtest/gtest.h>

#include "engine/sdl/bidi_lines.h"

namespace {

// The line goes through code points and back to UTF-8 untouched apart from the turned runs:
// Arabic letters (two bytes), the arrow (three) and an emoji (four) keep their bytes.
TEST(RightToLeftLine, TurnsRunsAndKeepsEveryOtherByte) {
  EXPECT_EQ(engine::sdl::rightToLeftLine("الأثر 0:20 → 0:19 🦁"),
            "الأثر 02:0 → 91:0 🦁");
  EXPECT_TRUE(engine::sdl::readsRightToLeft("الأثر"));
  EXPECT_FALSE(engine::sdl::readsRightToLeft("0:20 → 0:19"));
}

}  // namespace
