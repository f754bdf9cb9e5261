// Sound through SDL_mixer on SDL's dummy audio device: the music keeps its own channel while
// several effects play and stop around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/synth.h"

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // The 0 leaves an audio driver already chosen in the environment alone. The fixture is
  // constructed before the test body runs, so the variable is in place by the time SdlAudio is
  // built there.
  SdlAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  engine::Log log;
};

TEST_F(SdlAudioTest, MusicKeepsItsChannelWhileEffectsComeAndGo) {
  log.setEcho(false);
  engine::sdl::SdlAudio audio(log);
  ASSERT_TRUE(audio.hasDevice()) << "no dummy audio device";
  audio.playMusic(std::string(engine::synth::kMusicMenu), true);
  // Four clicks here and one other sound below make five effects started back to back while the
  // menu track plays; none of them may take the music's channel.
  for (int i = 0; i < 4; ++i) audio.playEffect(std::string(engine::synth::kClick));
  audio.playEffect(std::string(engine::synth::kRightPlace));
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_TRUE(audio.effectsPlaying());

  audio.stopEffects();
  EXPECT_FALSE(audio.effectsPlaying());
  EXPECT_TRUE(audio.musicPlaying()) << "stopping the effects leaves the music";

  audio.playMusic(std::string(engine::synth::kMusicGame), true);
  EXPECT_TRUE(audio.musicPlaying()) << "the other track replaces the first";
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SdlAudioTest, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
  log.setEcho(false);
  engine::sdl::SdlAudio audio(log);
  ASSERT_TRUE(audio.hasDevice());
  audio.playEffect("sfx_missing");
  audio.playEffect("sfx_missing");
  EXPECT_FALSE(audio.effectsPlaying());
  // The clip is asked for twice but may appear in one log line only, so the first failure has to
  // be remembered.
  EXPECT_EQ(std::count_if(
                log.lines().begin(), log.lines().end(),
                [](const std::string& l) { return l.find("sfx_missing") != std::string::npos; }),
            1);
}

}  // namespace
