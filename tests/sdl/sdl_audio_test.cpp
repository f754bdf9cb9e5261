// Sound through SDL_mixer on SDL's dummy audio device: the streamed music goes on while several
// effects play and stop around it, and it reaches the device soon after the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/log.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/synth.h"
#include "portable.h"

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() { portable::SetVariable("SDL_AUDIODRIVER", "dummy", false); }
  engine::Log log;
};

TEST_F(SdlAudioTest, MusicGoesOnWhileEffectsComeAndGo) {
  log.setEcho(false);
  engine::sdl::SdlAudio audio(log);
  ASSERT_TRUE(audio.hasDevice()) << "no dummy audio device";
  audio.playMusic(std::string(engine::synth::kMusicMenu), true);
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

constexpr int kAudible = 1000;

// The loudest sample the device plays within the next seconds, or sooner once it is audible.
int loudestWithin(engine::sdl::SdlAudio& audio, double seconds, bool untilAudible = false) {
  audio.takeLoudest();
  int loudest = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !(untilAudible && loudest > kAudible)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    loudest = std::max(loudest, audio.takeLoudest());
  }
  return loudest;
}

TEST_F(SdlAudioTest, MusicAskedForAtTheStartIsHeardSoonAndHoldsWhileSuspended) {
  log.setEcho(false);
  engine::sdl::SdlAudio audio(log);
  ASSERT_TRUE(audio.hasDevice());
  audio.playMusic(std::string(engine::synth::kMusicGame), true);
  EXPECT_GT(loudestWithin(audio, 5, true), kAudible) << "the worker renders the start at once";
  audio.setSuspended(true);
  loudestWithin(audio, 0.1);  // what the device had already taken
  EXPECT_EQ(loudestWithin(audio, 0.2), 0);
  audio.setSuspended(false);
  EXPECT_GT(loudestWithin(audio, 1, true), kAudible);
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
