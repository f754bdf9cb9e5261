// A play through the zoo's own controls, heard through SDL_mixer on SDL's dummy audio device:
// a tap on the zoo, a purchase and a celebration each reach the device as sound, and so does the
// zoo's music from its start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "core/defines.h"
#include "engine/log.h"
#include "engine/sdl/sdl_audio.h"
#include "game/windows_fixture.h"
#include "portable.h"
#include "scenes/audio_view.h"

namespace {

// Quieter than any effect at its softest, louder than rounding noise.
constexpr int kAudible = 1000;

class HeardEffectsTest : public WindowsTest {
 protected:
  HeardEffectsTest() {
    portable::SetVariable("SDL_AUDIODRIVER", "dummy", false);
    deviceLog.setEcho(false);
    device = std::make_unique<engine::sdl::SdlAudio>(deviceLog);
  }
  ~HeardEffectsTest() override {
    if (AudioManager::instance)
      AudioManager::instance->sfx = AudioManager::instance->music = &h.audio;
  }

  // The loudest sample the device plays within the next `seconds`.
  int loudestWithin(double seconds) {
    device->takeLoudest();
    int loudest = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && loudest < kAudible) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      loudest = std::max(loudest, device->takeLoudest());
    }
    return loudest;
  }
  // Waits until the last effect has rung out.
  void waitForSilence() {
    for (int tries = 0; tries < 40 && loudestWithin(0.1) > 0; ++tries) {
    }
  }
  int firstParkTile() {
    const auto layout = Defines::ZooLayout(0);
    for (int t = 0; t < int(layout.size()); ++t)
      if (layout[t] < Defines::TILE_CENTER) return t;
    return -1;
  }
  static std::string tilePath(int t) {
    return std::string("Canvas/Zoo/Board/Tile") + (t < 10 ? "0" : "") + std::to_string(t);
  }

  engine::Log deviceLog;
  std::unique_ptr<engine::sdl::SdlAudio> device;
};

TEST_F(HeardEffectsTest, ATapAPurchaseAndACelebrationAreHeard) {
  ASSERT_TRUE(device->hasDevice()) << "no dummy audio device";
  setLevel(0, kPenguin, 1);
  setMoney(0, 1, 6);
  BuildAudioManager(e.sceneRoot()).sfx = device.get();
  e.frame(kFrame);
  ASSERT_TRUE(AudioManager::instance);
  loadFirstZoo();
  waitForSilence();
  ASSERT_LT(loudestWithin(0.2), kAudible) << "the device is quiet before the play";

  struct Step {
    const char* name;
    std::string control;
    bool heard;
  };
  const int park = firstParkTile();
  ASSERT_GE(park, 0);
  const Step steps[] = {
      {"a tap on the zoo", tilePath(park), true},
      {"the habitat's window opens", tilePath(kPenguin), false},
      {"a level bought", std::string(kUpgrade) + "/Panel/Upgrade/Buy", true},
      {"ten levels chosen", std::string(kUpgrade) + "/Panel/Upgrade/X10", false},
      {"a celebration of the new picture", std::string(kUpgrade) + "/Panel/Upgrade/Buy", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    waitForSilence();
    tap(s.control);
    if (s.heard)
      EXPECT_GE(loudestWithin(1.0), kAudible);
    else
      EXPECT_LT(loudestWithin(0.3), kAudible);
    runFor(0.3f);
  }
  EXPECT_TRUE(celebration().bAnimation);
  EXPECT_EQ(tile(kPenguin).GetTileLevel(), 12);
}

TEST_F(HeardEffectsTest, TheZoosMusicIsHeardFromItsStartUntilItIsStopped) {
  ASSERT_TRUE(device->hasDevice()) << "no dummy audio device";
  BuildAudioManager(e.sceneRoot()).music = device.get();
  e.frame(kFrame);
  ASSERT_TRUE(AudioManager::instance);
  loadFirstZoo();
  EXPECT_TRUE(device->musicPlaying());
  EXPECT_GE(loudestWithin(3.0), kAudible) << "the zoo starts its music";
  AudioManager::instance->StopMusic();
  loudestWithin(0.1);  // what the device had already taken
  EXPECT_LT(loudestWithin(0.3), kAudible);
}

}  // namespace
