#include <ostream>
#include <vector>

#include "windows_fixture.h"

namespace {

struct OpeningCase {
  const char* name;
  int zoo;
  std::vector<int> built;   // habitat tiles at level 1
  std::vector<int> inView;  // tiles wholly in view when the zoo opens
};

void PrintTo(const OpeningCase& c, std::ostream* out) {
  *out << c.name;
}

class BoardOpening : public WindowsTest, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  // Whether the tile lies wholly inside the board's view under the header.
  bool whollyInView(int t) {
    const engine::Object& view = *game()._tContent->parent();
    const float y = tile(t).object().localPosition.y + game()._tContent->localPosition.y;
    const float half = tile(t).object().size.y / 2;
    return y - half >= -view.size.y / 2 && y + half <= view.size.y / 2;
  }
};

TEST_P(BoardOpening, AZooOpensWhereThePlayersHabitatsAre) {
  const OpeningCase& c = GetParam();
  for (const int t : c.built) setLevel(c.zoo, t, 1);
  loadZoo(c.zoo);
  for (const int t : c.inView) EXPECT_TRUE(whollyInView(t)) << "tile " << t;
}

// Tiles 0 and 1 lie by the entrance, two to a row, 12 and 13 at the top; the penguins (5) are
// the cheapest habitat. Rows 2 and 4 fit in the view together; rows 0 to 6 do not.
const OpeningCase kOpenings[] = {
    {"TheFirstHabitat", 0, {Defines::PENGUIN_TILE}, {Defines::PENGUIN_TILE}},
    {"HabitatsTwoRowsApart", 0, {Defines::PENGUIN_TILE, 9}, {Defines::PENGUIN_TILE, 9}},
    {"TheTopHabitatIsShownWhenNotAllFit", 0, {0, 1, 3, 5, 9, 12}, {12}},
    {"NoneBuiltShowsTheCheapest", 0, {}, {Defines::PENGUIN_TILE}},
    {"ANewZooShowsItsCheapest", 2, {}, {Defines::PENGUIN_TILE}},
};

INSTANTIATE_TEST_SUITE_P(Zoos, BoardOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
