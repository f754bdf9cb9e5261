/*
 * Checks which music and effects are played as scenes start, buttons are tapped and the sound
 * switches change. The tests go through the splash scene to the map and on into a zoo, then read
 * the clip, the start count and the effect list recorded in h.audio. The stored music switch takes
 * effect during the start, so a test writes the preference before it opens the map.
 */
#include <string>
#include <vector>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "fx/audio_manager.h"
#include "game/headless_game_fixture.h"
#include "menus/main_menu.h"
#include "scenes/audio_view.h"

namespace {

class AudioTest : public HeadlessGameTest {
 protected:
  void openMap() {
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    e.loadScene("Splash");
    ASSERT_TRUE(runUntilScene("MainMenu"));
    e.frame(kFrame);
  }
  // Needs the map to be open, since it finds MainMenu on the canvas. It calls the click handler
  // directly, so no button effect is recorded.
  void enterZoo(int zoo) {
    at("Canvas").get<MainMenu>()->ClickOnZoo(zoo);
    e.frame(kFrame);
    e.frame(kFrame);
    ASSERT_EQ(e.sceneName(), "Game");
  }
};

TEST_F(AudioTest, FreshInstallHasSoundOn) {
  // Set to the wrong value first, so the check below proves that the start turns the music on when
  // no preference is stored.
  Defines::bMusic = false;
  openMap();
  EXPECT_TRUE(Defines::bMusic);
  EXPECT_EQ(h.audio.musicClip, "music_menu");
  EXPECT_TRUE(h.audio.musicLoops);
}

TEST_F(AudioTest, SoundOffStartsNoMusicAndPlaysNoEffect) {
  h.prefs.setInt(PrefKeys::MUSIC, 0);
  openMap();
  enterZoo(0);
  EXPECT_EQ(h.audio.musicStarts, 0);
  AudioManager& audio = *AudioManager::instance;
  audio.PlaySfxClick();
  audio.PlaySfxClick2();
  audio.PlaySfxRightPosition();
  audio.PlaySfx("sfx_click");
  EXPECT_TRUE(h.audio.effects.empty());
}

TEST_F(AudioTest, EveryStartOfAScenePlaysItsTrackFromTheBeginning) {
  openMap();
  EXPECT_EQ(h.audio.musicClip, "music_menu");
  // The map has already started its own track, so the later starts are counted from here.
  const int starts = h.audio.musicStarts;
  enterZoo(0);
  EXPECT_EQ(h.audio.musicClip, "music_game");
  EXPECT_EQ(h.audio.musicStarts, starts + 1);
  e.loadScene("MainMenu");
  e.frame(kFrame);
  EXPECT_EQ(h.audio.musicClip, "music_menu");
  EXPECT_EQ(h.audio.musicStarts, starts + 2);
  AudioManager::instance->PlaySfxClick();
  EXPECT_EQ(h.audio.effects, std::vector<std::string>{"sfx_click"});
}

TEST_F(AudioTest, ALaterCopyOnlyReloadsTheSwitch) {
  openMap();
  AudioManager* first = AudioManager::instance;
  h.prefs.setInt(PrefKeys::MUSIC, 0);
  // A second manager in the running scene reads the stored 0 into the shared switch, but must
  // leave the instance alone.
  BuildAudioManager(e.sceneRoot());
  e.frame(kFrame);
  EXPECT_EQ(AudioManager::instance, first);
  EXPECT_FALSE(Defines::bMusic);
  e.loadScene("Splash");
  e.frame(kFrame);
  EXPECT_EQ(AudioManager::instance, first) << "the service outlives the scenes";
}

TEST_F(AudioTest, ButtonsSoundTheirEffectOnlyWhileTheEffectsAreOn) {
  struct Case {
    bool soundOn;
    std::vector<std::string> heard;
  };
  // The taps below are zoo, wheel, close, wheel and spin: four plain clicks, then the spin's own
  // effect.
  const Case cases[] = {{1, {"sfx_click", "sfx_click", "sfx_click", "sfx_click", "sfx_click2"}},
                        {0, {}}};
  h.prefs.setInt(PrefKeys::TUTORIAL, 1);
  Defines::data.iZooData[0][5] = 1;  // past the tutorial, so nothing covers the zoo
  Defines::SaveData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundOn);
    // Cleared before the map opens, so an effect played by the start of the scenes would fail the
    // comparison too.
    h.audio.effects.clear();
    openMap();
    Defines::bEffects = c.soundOn;
    tap("Canvas/Map/Zoo0/Button");
    e.frame(kFrame);
    tap("Canvas/BonusWheel/Button");
    tap("Canvas/BonusWheel/Window/Panel/Close");
    tap("Canvas/BonusWheel/Button");
    tap("Canvas/BonusWheel/Window/Panel/Spin");
    // The turning wheel ticks on its own.
    std::vector<std::string> heard = h.audio.effects;
    std::erase(heard, "sfx_tick");
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
