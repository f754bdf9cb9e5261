/*
 * Checks that the map shows each zoo's unlock state and progress, lets a tap into open and
 * completed zoos only, and opens the settings window by key or button. Most tests hand their
 * states to openMap, which saves them and starts the game from the splash scene, then wait a
 * second for the button animation before they read the menu's images or tap. The last test changes
 * the screen's bounds and looks at the pieces of scenery around the park.
 */
#include <array>
#include <string>
#include <utility>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/prefs.h"
#include "game/headless_game_fixture.h"
#include "menus/main_menu.h"
#include "menus/submenu.h"
#include "menus/tutorial.h"

namespace {

using States = std::array<int, 6>;

class MapTest : public HeadlessGameTest {
 protected:
  // Opens the map with the given unlock states; the map step of the tutorial is done unless
  // asked for, so it does not cover the map.
  void openMap(States states, bool tutorialDone = true) {
    // Saved as well as set, so loading the save during the start gives the same states back.
    Defines::data.iUnlockedZoo = states;
    Defines::SaveData();
    if (tutorialDone) h.prefs.setInt("map", 1);
    e.loadScene("Splash");
    ASSERT_TRUE(runUntilScene("MainMenu"));
  }
  // Looks the menu up on each call. A reference taken before a scene is loaded again must not be
  // used afterwards.
  MainMenu& menu() { return *at("Canvas").get<MainMenu>(); }
  std::string button(int zoo) { return "Canvas/Map/Zoo" + std::to_string(zoo) + "/Button"; }
};

TEST_F(MapTest, FreshInstallShowsZooZeroOpenAndTheOthersLocked) {
  e.loadScene("Splash");
  ASSERT_TRUE(runUntilScene("MainMenu"));
  // The last button ends its animation 0.8 s after the map starts, so after a second the scales
  // are final.
  runFor(1.0f);
  MainMenu& m = menu();
  for (int zoo = 0; zoo < 6; ++zoo) {
    SCOPED_TRACE(zoo);
    const bool open = zoo == 0;
    EXPECT_EQ(m._imgTiles[zoo]->color, open ? m._colActive : m._colInactive);
    EXPECT_EQ(m._imgButtons[zoo]->sprite, m.sprIcon[open ? 1 : 0]);
    EXPECT_FLOAT_EQ(m._imgButtons[zoo]->object().localScale.x, open ? 1.75f : 1.f);
  }
  EXPECT_FLOAT_EQ(m._goWholeMap->localScale.x, 1.1f);
  EXPECT_TRUE(h.files.exists("/save.gd"));
  EXPECT_TRUE(h.files.exists("/save2.gd"));
  EXPECT_EQ(h.audio.musicClip, "music_menu");
}

TEST_F(MapTest, ButtonsShowTheirZoosUnlockState) {
  struct Case {
    States states;
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 0, 0}}, {{2, 1, 0, 0, 0, 0}}, {{2, 2, 2, 2, 2, 1}}, {{2, 2, 2, 2, 2, 2}}};
  for (const Case& c : cases) {
    openMap(c.states);
    runFor(1.0f);
    MainMenu& m = menu();
    for (int zoo = 0; zoo < 6; ++zoo) {
      SCOPED_TRACE(testing::Message() << "zoo " << zoo << " in state " << c.states[zoo]);
      // The state is itself the index of the icon: 0 locked, 1 open, 2 completed.
      EXPECT_EQ(m._imgButtons[zoo]->sprite, m.sprIcon[c.states[zoo]]);
      EXPECT_EQ(m._imgTiles[zoo]->color, c.states[zoo] ? m._colActive : m._colInactive);
      EXPECT_FLOAT_EQ(m._imgButtons[zoo]->object().localScale.x, c.states[zoo] ? 1.75f : 1.f);
    }
  }
}

// The text counts habitats, not their stages. Tile types below TILE_OUTLET belong to neither
// number.
TEST_F(MapTest, EachOpenZooShowsItsHabitatsBuilt) {
  const auto layout = Defines::ZooLayout(1);
  int habitats = 0, built = 0;
  for (size_t tile = 0; tile < layout.size(); ++tile) {
    if (layout[tile] < Defines::TILE_OUTLET) continue;
    ++habitats;
    // Every other habitat built; a park's value counts for nothing.
    if (habitats % 2) {
      // Stage 3 still counts as one habitat, so a sum of the stages would give a wrong text.
      Defines::data.iZooData[1][tile] = 3;
      ++built;
    }
  }
  // The other tiles get a value as well, which would raise the count if they were taken for
  // habitats.
  for (size_t tile = 0; tile < layout.size(); ++tile)
    if (layout[tile] < Defines::TILE_OUTLET) Defines::data.iZooData[1][tile] = 1;
  // Comes after the tiles are filled, because openMap saves the data and starts the scene that
  // shows it.
  openMap({2, 1, 0, 0, 0, 0});
  runFor(1.0f);
  MainMenu& m = menu();
  EXPECT_EQ(m._txtProgress[1]->text, std::to_string(built) + " / " + std::to_string(habitats));
  EXPECT_TRUE(m._txtProgress[0]->object().activeSelf()) << "a completed zoo";
  EXPECT_TRUE(m._txtProgress[1]->object().activeSelf()) << "an open zoo";
  EXPECT_FALSE(m._txtProgress[2]->object().activeSelf()) << "a locked zoo";
}

// Button i starts at 0.15 + 0.1 * i seconds, so button 5 starts at 0.65 s. The frames add up from
// the map's start: 1 + 11 = 12 frames are 0.2 s, 25 are about 0.42 s and 49 about 0.82 s.
TEST_F(MapTest, ButtonsPopInOneAfterAnother) {
  openMap({1, 1, 1, 1, 1, 1});
  MainMenu& m = menu();
  auto scale = [&](int zoo) { return m._imgButtons[zoo]->object().localScale.x; };
  e.frame(kFrame);  // the map starts: its tweens run from this frame on
  EXPECT_GT(m._goWholeMap->localScale.x, 0);
  EXPECT_LT(m._goWholeMap->localScale.x, 1.1f);
  // Exactly 0, not just small: a button stays out of sight until its own turn comes.
  EXPECT_EQ(scale(0), 0);
  frames(11);  // 0.2 s: button 0 (from 0.15 s) has begun, button 1 (0.25 s) has not
  EXPECT_GT(scale(0), 0);
  EXPECT_EQ(scale(1), 0);
  frames(13);  // 0.42 s: button 2 (0.35 s) has begun, button 3 (0.45 s) has not
  EXPECT_GT(scale(2), 0);
  EXPECT_EQ(scale(3), 0);
  frames(24);  // 0.82 s: button 5 ended at 0.8 s
  for (int zoo = 0; zoo < 6; ++zoo) EXPECT_FLOAT_EQ(scale(zoo), 1.75f);
  EXPECT_FLOAT_EQ(m._goWholeMap->localScale.x, 1.1f);
}

TEST_F(MapTest, OpenOrCompletedZooLoadsItsZoo) {
  struct Case {
    int zoo;
    int state;
  };
  for (const Case c : {Case{0, 1}, Case{0, 2}, Case{3, 1}, Case{5, 2}}) {
    SCOPED_TRACE(c.zoo);
    // The other zoos are completed, so a tap that picked the wrong zoo would still load one and be
    // caught by the index below.
    States states{2, 2, 2, 2, 2, 2};
    states[c.zoo] = c.state;
    openMap(states);
    runFor(1.0f);
    tap(button(c.zoo));
    EXPECT_EQ(e.sceneName(), "Game");
    EXPECT_EQ(Defines::iActiveZoo, c.zoo);
    const auto layout = Defines::ZooLayout(c.zoo);
    // With both ends given, std::equal compares the lengths too, so a layout that is only a prefix
    // does not pass.
    EXPECT_TRUE(std::equal(Defines::iTileType.begin(), Defines::iTileType.end(), layout.begin(),
                           layout.end()));
  }
}

TEST_F(MapTest, LockedZooIgnoresTheTap) {
  openMap({2, 1, 0, 0, 0, 0});
  runFor(1.0f);
  // Starts at a zoo other than the tapped one, so a tap that changed the index without loading the
  // scene would show.
  Defines::iActiveZoo = 1;
  tap(button(2));
  runFor(0.1f);
  EXPECT_EQ(e.sceneName(), "MainMenu");
  EXPECT_EQ(Defines::iActiveZoo, 1);
}

TEST_F(MapTest, DamagedUnlockStateShowsAsLockedAndCannotBeEntered) {
  // 7 and -3 lie outside the states 0 to 2, and using them as an icon index would read past the
  // icons.
  openMap({1, 7, -3, 0, 0, 0});
  runFor(1.0f);
  MainMenu& m = menu();
  for (int zoo : {1, 2}) {
    EXPECT_EQ(m._imgButtons[zoo]->sprite, m.sprIcon[0]);
    EXPECT_EQ(m._imgTiles[zoo]->color, m._colInactive);
    EXPECT_FLOAT_EQ(m._imgButtons[zoo]->object().localScale.x, 1.f);
  }
  // Called directly, because 6 and -1 have no button to tap. The handler has to check the zoo's
  // index before it looks up the state.
  m.ClickOnZoo(1);
  m.ClickOnZoo(2);
  m.ClickOnZoo(6);
  m.ClickOnZoo(-1);
  runFor(0.1f);
  EXPECT_EQ(e.sceneName(), "MainMenu");
}

TEST_F(MapTest, BackKeyOpensTheSettingsWindowOnce) {
  openMap({1, 0, 0, 0, 0, 0});
  runFor(1.0f);
  Submenu& settings = *menu()._smScript;
  ASSERT_FALSE(settings.IsActive());
  e.input().pressBack();
  // The key press is only queued by the input; the menu acts on it in the next frame.
  e.frame(kFrame);
  EXPECT_TRUE(settings.IsActive());
  EXPECT_EQ(e.sceneName(), "MainMenu");
  EXPECT_FALSE(e.quitting());
}

TEST_F(MapTest, SettingsButtonOpensTheSettingsWindow) {
  openMap({1, 0, 0, 0, 0, 0});
  runFor(1.0f);
  tap("Canvas/Settings");
  EXPECT_TRUE(menu()._smScript->IsActive());
}

// What a wider or a taller screen than the scaled-in map shows beyond it: the river running on
// beside the park, the meadow above and below it. Elsewhere those pieces are neither drawn nor
// painted.
TEST_F(MapTest, ThePiecesBeyondTheParkShowOnlyWhereAScreenReachesThem) {
  openMap({1, 0, 0, 0, 0, 0});
  struct Screen {
    const char* name;
    engine::Bounds bounds;
    bool river, edges;
  };
  // Bounds are left, top, right and bottom on the 1080 by 1920 canvas. The phone spans -210 to
  // 2130, so 2340 by 1080 is 19.5 by 9 and only the edges show; the tablet spans -180 to 1260, so
  // it is 1440 wide and only the river shows.
  for (const Screen& s :
       {Screen{"headless", {}, false, false}, Screen{"canvas", {0, 0, 1080, 1920}, false, false},
        Screen{"phone_19_5_by_9", {0, -210, 1080, 2130}, false, true},
        Screen{"tablet", {-180, 0, 1260, 1920}, true, false},
        Screen{"landscape", {-1166, 0, 2246, 1920}, true, false}}) {
    SCOPED_TRACE(s.name);
    // One map goes through all the screens, so a piece shown on one must go away on the next: the
    // phone's edges are gone on the tablet.
    e.setScreen(s.bounds);
    frames(2);
    // Hidden, a piece holds no picture either, so painting ahead leaves it alone.
    for (const auto& [piece, wanted] : {std::pair{"river_left", s.river},
                                        {"river_right", s.river},
                                        {"edge_above", s.edges},
                                        {"edge_below", s.edges}}) {
      const std::string path = std::string("Canvas/Map/") + piece;
      EXPECT_EQ(shown(path), wanted) << piece;
      EXPECT_EQ(bool(at(path).get<engine::Image>()->sprite), wanted) << piece;
    }
  }
}

}  // namespace
