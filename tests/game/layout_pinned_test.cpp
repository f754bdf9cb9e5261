// Where the zoo's parts stand, held against a checked-in table (tests/game/layout/zoo.txt): the
// board's tiles, paths, stands, entrance and road, and every control of the zoo's windows. A layout
// that moves on purpose is written again with ZOO_WRITE_LAYOUT=1 and the change looked at in the
// diff; a mirrored board or paths off by a lane fail here although every other test passes.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/components.h"
#include "game_fixture.h"

namespace {

// Parts that move on their own (visitors, cars, rising amounts) or only exist while shown
// (the tutorial) say nothing of the layout.
bool moves(const std::string& name) {
  for (const char* part : {"People", "Person", "Visitor", "Car", "Floating", "Tutorial", "Points"})
    if (name.find(part) != std::string::npos) return true;
  return false;
}

int rounded(float v) {
  return static_cast<int>(std::lround(v));
}

// Each part drawn or pressed: its path, its size and its place on the canvas, or on the board
// for the board's parts, whichever way the board is scrolled.
void list(const engine::Object& o, const engine::Object& board, engine::Vec3 origin,
          std::ostringstream& out) {
  if (moves(o.name())) return;
  if (&o == &board) origin = board.worldPosition();
  if (o.get<engine::Image>() || o.get<engine::Button>()) {
    const engine::Vec3 at = o.worldPosition();
    out << o.path() << " " << rounded(at.x - origin.x) << " " << rounded(at.y - origin.y) << " "
        << rounded(o.size.x) << "x" << rounded(o.size.y) << "\n";
  }
  for (const auto& child : o.children()) list(*child, board, origin, out);
}

std::string read(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LayoutPinned : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutPinned, EveryPartStandsWhereTheTableSays) {
  loadZoo(GetParam());
  frames(2);
  std::ostringstream now;
  list(e.sceneRoot(), at("Canvas/Zoo/Board"), {}, now);
  // Every zoo's board stands the same; only what stands on its tiles differs.
  const std::string file = ZOO_SOURCE_DIR "/tests/game/layout/zoo.txt";
  if (std::getenv("ZOO_WRITE_LAYOUT") && GetParam() == 0) std::ofstream(file) << now.str();
  EXPECT_EQ(read(file), now.str())
      << "the zoo's layout moved; if on purpose, run again with ZOO_WRITE_LAYOUT=1";
}

INSTANTIATE_TEST_SUITE_P(Zoos, LayoutPinned, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Zoo" + std::to_string(info.param);
                         });

}  // namespace
