/*
 * Checks the music switch in both windows that have one, with the same test run once for each. The
 * constructor prepares a saved game and brings it to the map, openSwitch goes on to the right
 * window, and the test taps the switch off and on. After each tap it compares the shared flag, the
 * audio output, the switch's picture and the stored preference, which have to agree.
 */
#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "game/headless_game_fixture.h"
#include "menus/main_menu.h"
#include "menus/pause.h"
#include "menus/submenu.h"
#include "zoo/game.h"

namespace {

// The music switch of the map's settings window and of the zoo's pause window.
struct MusicSwitchCase {
  const char* name;
  bool inZoo;
  const char* control;
  // The track of the scene that holds the window, which has to be the one started again.
  const char* track;
};

// GoogleTest finds this function by its name and argument types and uses it to print the parameter
// in failure messages.
void PrintTo(const MusicSwitchCase& c, std::ostream* out) {
  *out << c.name;
}

// A saved game past both tutorials, started from the splash screen.
class MusicSwitch : public HeadlessGameTest, public ::testing::WithParamInterface<MusicSwitchCase> {
 protected:
  MusicSwitch() {
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    h.prefs.setInt(PrefKeys::TUTORIAL, 1);
    Defines::data.iZooData[0][5] = 1;
    Defines::data.iZooData2[0][5] = 1;
    // Saved before the splash scene loads, so the start reads a game whose first habitat stands
    // and no tutorial step covers the buttons.
    Defines::SaveData();
    e.loadScene("Splash");
    runUntilScene("MainMenu");
    runFor(1.0f);
  }
  // Opens the window that holds the switch.
  void openSwitch() {
    if (!GetParam().inZoo) {
      tap("Canvas/Settings");
      runFor(0.2f);
      return;
    }
    tap("Canvas/Map/Zoo0/Button");
    runUntilScene("Game");
    runFor(0.5f);
    e.input().pressBack();
    runFor(0.2f);
    tap("Canvas/Pause/Menu/Settings");
  }
  // The switch's face: whether it shows the music on.
  bool faceSaysOn() {
    // The two windows order their pictures the opposite way: "on" is index 1 in the pause window
    // and index 0 in the map's settings.
    if (GetParam().inZoo) {
      const Pause& p = *Game::instance->pScript;
      return p._imgSound->sprite == p._sprButtons[1];
    }
    const Submenu& s = *at("Canvas").get<MainMenu>()->_smScript;
    return s.imgSounds->sprite == s.sprSounds[0];
  }
};

TEST_P(MusicSwitch, StopsOrRestartsTheTrackAndIsSaved) {
  const MusicSwitchCase& c = GetParam();
  openSwitch();
  EXPECT_TRUE(faceSaysOn());
  const int starts = h.audio.musicStarts;

  tap(c.control);
  EXPECT_FALSE(Defines::bMusic);
  EXPECT_FALSE(h.audio.musicPlaying());
  EXPECT_FALSE(faceSaysOn());
  // The default of -1 tells a stored 0 from a preference that was not written.
  EXPECT_EQ(h.prefs.getInt(PrefKeys::MUSIC, -1), 0);

  tap(c.control);
  EXPECT_TRUE(Defines::bMusic);
  EXPECT_EQ(h.audio.musicClip, c.track);
  EXPECT_EQ(h.audio.musicStarts, starts + 1);
  EXPECT_TRUE(faceSaysOn());
  EXPECT_EQ(h.prefs.getInt(PrefKeys::MUSIC, -1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MusicSwitch,
    ::testing::Values(
        MusicSwitchCase{"MapSettings", false, "Canvas/SettingsWindow/Panel/Music", "music_menu"},
        MusicSwitchCase{"ZooPause", true, "Canvas/Pause/Settings/Music", "music_game"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
