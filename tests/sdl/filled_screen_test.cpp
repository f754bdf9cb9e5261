// Windows of other shapes than the canvas: the backgrounds reach the window's edges, a window's
// dim covers all of it, and taps land where things are drawn, on the canvas and beside it.
#include "core/tally.h"
#include "menus/pause.h"
#include "sdl/sdl_fixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

const Shape kShapes[] = {
    {"exact", 540, 960},   {"phone_19_5_by_9", 540, 1170}, {"phone_20_by_9", 540, 1200},
    {"tablet", 768, 1024}, {"landscape", 900, 600},
};

class FilledScreenTest : public SdlTest {
 protected:
  // A mouse click at a pixel of the window, through SDL's queue as a player's click comes.
  void clickAt(engine::Vec2 pixel) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = int(pixel.x);
      event.button.y = int(pixel.y);
      SDL_PushEvent(&event);
    }
    window.pumpEvents(e);
    e.frame(kFrame);
  }
  void clickOn(std::string_view path) {
    const engine::Vec3 p = at(path).worldPosition();
    clickAt(window.geometry().view.toPixels({p.x, p.y}));
  }

  // The window's corners, a pixel in from its edges.
  static std::vector<std::pair<int, int>> Corners(const Shot& shot) {
    const int r = shot.width - 2, b = shot.height - 2;
    return {{1, 1}, {r, 1}, {1, b}, {r, b}};
  }
  static int Brightness(uint32_t p) {
    return int((p >> 16) & 0xff) + int((p >> 8) & 0xff) + int(p & 0xff);
  }
};

class ShapeTest : public FilledScreenTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override { opened = openWindow(GetParam().width, GetParam().height); }
};

TEST_P(ShapeTest, TapsReachTheControlsAndTheRoomWhereTheyAreDrawn) {
  ASSERT_TRUE(opened);
  loadFirstZoo();
  runFor(0.5f);
  clickOn("Canvas/Header/Settings");
  runFor(0.3f);
  EXPECT_TRUE(shown("Canvas/Pause/Menu")) << "the header's settings button";
  game().pScript->CloseWindow();
  runFor(0.3f);

  // Beside the upgrade window, however far out, a tap is a tap on the zoo.
  openHabitat(kPenguin);
  const int taps = Tally::record.iTaps;
  clickAt({1, 1});
  clickAt({float(GetParam().width - 2), float(GetParam().height - 2)});
  EXPECT_EQ(Tally::record.iTaps, taps + 2);
  EXPECT_TRUE(shown(kUpgrade));
}

// Every scene and a window's dim reach the corners: none shows the window's dark clear colour,
// and the dim darkens them all.
TEST_P(ShapeTest, TheBackgroundsAndTheDimReachTheWindowsEdges) {
  ASSERT_TRUE(opened);
  // Far brighter than the clear colour (58) and than it dimmed: a dimmed lawn is about 200.
  constexpr int kShowsTheScene = 120;
  auto expectFilled = [&](const char* what) {
    SCOPED_TRACE(what);
    const Shot shot = shoot(std::string(what) + "_" + GetParam().name, false);
    for (auto [x, y] : Corners(shot)) EXPECT_GT(Brightness(shot.at(x, y)), kShowsTheScene);
    return shot;
  };
  e.loadScene("Splash");
  runFor(0.1f);
  expectFilled("splash");
  runFor(2.2f);
  expectFilled("splash_picture");
  h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
  e.loadScene("MainMenu");
  runFor(1);
  expectFilled("map");
  loadFirstZoo();
  runFor(0.5f);
  const Shot zoo = expectFilled("zoo");
  openHabitat(kPenguin);
  const Shot dimmed = shoot(std::string("dimmed_") + GetParam().name, false);
  for (auto [x, y] : Corners(zoo))
    EXPECT_LT(Brightness(dimmed.at(x, y)), Brightness(zoo.at(x, y)) * 3 / 4) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Windows, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A desktop window resized to a tall phone's shape and then to a landscape one: the engine hears
// of the new room with the window's events, and a tap there lands on what is drawn there.
TEST_F(FilledScreenTest, AResizedWindowTakesTapsInItsNewRoom) {
  ASSERT_TRUE(opened);
  // The test's one open SDL window (closed ones are gone).
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 10000 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_NE(sdlWindow, nullptr);
  loadFirstZoo();
  openHabitat(kPenguin);
  SDL_SetWindowSize(sdlWindow, 540, 1170);
  window.pumpEvents(e);
  EXPECT_NEAR(e.screen().bottom, -210, 0.5f);
  EXPECT_NEAR(e.screen().top, 2130, 0.5f);
  SDL_SetWindowSize(sdlWindow, 900, 600);
  window.pumpEvents(e);
  EXPECT_NEAR(e.screen().left, -900, 0.5f);
  const int taps = Tally::record.iTaps;
  clickAt({1, 1});
  EXPECT_EQ(Tally::record.iTaps, taps + 1) << "a tap far left of the canvas, beside the window";
}

// The README's pictures of a tall phone and of a landscape window, both filled.
TEST_F(FilledScreenTest, SceneShotOfATallAndAWideWindow) {
  ASSERT_TRUE(openWindow(960, 600));
  h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
  e.loadScene("MainMenu");
  runFor(1);
  shoot("wide_map");
  for (const Shape& shape : {Shape{"tall_zoo", 540, 1170}, Shape{"wide_zoo", 960, 600}}) {
    SCOPED_TRACE(shape.name);
    ASSERT_TRUE(openWindow(shape.width, shape.height));
    setMoney(0, 25, 3);
    loadZoo(0);
    buyLevels(kPenguin, 5);
    loadZoo(0);
    buyLevels(kZebra, 12);
    runFor(1);
    shoot(shape.name);
  }
}

}  // namespace
