// How many copies of a repeated background reach the screen's edges: enough to cover the room,
// and none for the half pixel a picture landing on whole pixels lies off its measured box.
#include <gtest/gtest.h>

#include "engine/sdl/filled_drawing.h"

namespace {

struct CopiesCase {
  const char* name;
  float coveredFrom, from, step, coveredTo;
  int before, after;
};

class CopiesOutTest : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(CopiesOutTest, CoverTheRoomAndNoMore) {
  const CopiesCase& c = GetParam();
  const auto [before, after] = engine::sdl::CopiesOut(c.coveredFrom, c.from, c.step, c.coveredTo);
  EXPECT_EQ(before, c.before);
  EXPECT_EQ(after, c.after);
}

const CopiesCase kCopies[] = {
    {"no_room", 100, 100, 60, 160, 0, 0},
    {"rounded_half_a_pixel_either_way", 437.5f, 438, 62, 499.5f, 0, 0},
    {"a_part_of_one_copy_each_side", 0, 100, 60, 200, 2, 1},
    {"whole_copies", -20, 100, 60, 280, 2, 2},
    {"a_pixel_of_room", 99, 100, 60, 161, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Rooms, CopiesOutTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
