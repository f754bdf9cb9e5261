#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "fx/audio_manager.h"
#include "menus/main_menu.h"
#include "nav_fixture.h"
#include "scenes/audio_view.h"

namespace {

class AudioTest : public NavTest {
 protected:
  void openMap() {
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    e.loadScene("Splash");
    ASSERT_TRUE(runUntilScene("MainMenu"));
    e.frame(kFrame);
  }
  void enterZoo(int zoo) {
    at("Canvas").get<MainMenu>()->ClickOnZoo(zoo);
    e.frame(kFrame);
    e.frame(kFrame);
    ASSERT_EQ(e.sceneName(), "Game");
  }
};

TEST_F(AudioTest, FreshInstallHasSoundOn) {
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
  BuildAudioManager(e.sceneRoot());
  e.frame(kFrame);
  EXPECT_EQ(AudioManager::instance, first);
  EXPECT_FALSE(Defines::bMusic);
  e.loadScene("Splash");
  e.frame(kFrame);
  EXPECT_EQ(AudioManager::instance, first) << "the service outlives the scenes";
}

}  // namespace
