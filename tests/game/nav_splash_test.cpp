/*
 * Tests the splash sequence: logo for 2 s, picture for 2 s, then 0.2 s of hiding before the map
 * loads. The sequence advances by the frame times it is given, so tests use long frames to land on
 * exact moments. Loading the scene also creates the audio and text services, which later scenes go
 * on using.
 */
#include "fx/audio_manager.h"
#include "game/headless_game_fixture.h"
#include "menus/splash_screen.h"

namespace {

class SplashTest : public HeadlessGameTest {
 protected:
  SplashTest() { e.loadScene("Splash"); }
  SplashScreen& screen() { return *at("SplashScreen").get<SplashScreen>(); }
  engine::Image& picture() { return *at("Canvas/Splash/Picture").get<engine::Image>(); }
};

TEST_F(SplashTest, CreatesTheSharedServicesThatOutliveTheScene) {
  // The fixture has only loaded the scene and run no frame, so the services must exist right after
  // loading.
  ASSERT_NE(AudioManager::instance, nullptr);
  ASSERT_NE(TextManager::instance, nullptr);
  EXPECT_TRUE(AudioManager::instance->object().persistent());
  EXPECT_TRUE(TextManager::instance->object().persistent());
  ASSERT_TRUE(runUntilScene("MainMenu"));
  e.frame(kFrame);  // the map starts, and with it its music
  EXPECT_NE(AudioManager::instance, nullptr);
  EXPECT_NE(TextManager::instance, nullptr);
  EXPECT_EQ(h.audio.musicClip, "music_menu");
}

TEST_F(SplashTest, LoadsTheMapAfterFourPointTwoSeconds) {
  float elapsed = 0;
  while (e.sceneName() == "Splash" && elapsed < 10) {
    e.frame(kFrame);
    elapsed += kFrame;
  }
  EXPECT_EQ(e.sceneName(), "MainMenu");
  // The bounds allow for whole frames: one frame early through rounding, up to two late.
  EXPECT_GE(elapsed, 4.2f - kFrame);
  EXPECT_LE(elapsed, 4.2f + 2 * kFrame);
}

TEST_F(SplashTest, StepsFollowTheAccumulatedFrameTime) {
  struct Step {
    float dt;
    bool logo, splash;
    // The counter after the frame. The third row brings it to 0.5 + 1.0 + 0.5 = 2 s, which shows
    // the picture and sets it back to 0; the last row ends at 1.9 s, just short of the hiding.
    float time;
  };
  // Frames of 0.5 s: the logo for four of them, the picture for four, then the hiding.
  const Step steps[] = {{0.5f, true, false, 0.5f},
                        {1.0f, true, false, 1.5f},
                        {0.5f, false, true, 0.f},
                        {1.5f, false, true, 1.5f},
                        {0.4f, false, true, 1.9f}};
  for (const Step& s : steps) {
    e.frame(s.dt);
    SCOPED_TRACE(testing::Message() << "after a frame of " << s.dt);
    EXPECT_EQ(shown("Canvas/Logo"), s.logo);
    EXPECT_EQ(shown("Canvas/Splash"), s.splash);
    EXPECT_FLOAT_EQ(screen()._fSplashTime, s.time);
  }
}

TEST_F(SplashTest, LongFirstFrameShowsThePictureAtOnceAndCountsAfreshFromThere) {
  e.frame(2.5f);
  EXPECT_FALSE(shown("Canvas/Logo"));
  EXPECT_TRUE(shown("Canvas/Splash"));
  EXPECT_FLOAT_EQ(screen()._fSplashTime, 0);
  // The 0.5 s above the logo's 2 s is dropped. Were it carried over, this frame would reach 2.4 s
  // and the picture would be shrinking already.
  e.frame(1.9f);
  EXPECT_TRUE(shown("Canvas/Splash"));
  EXPECT_EQ(picture().object().localScale.x, 1);
}

TEST_F(SplashTest, HidingShrinksAndFadesThePictureKeepingItsTint) {
  engine::Image& image = picture();
  // A tint other than white shows whether the fade changes more than alpha.
  image.color = {0.5f, 0.6f, 0.7f, 1};
  e.frame(2.0f);
  e.frame(1.95f);
  // The hiding starts in this frame and its tweens advance in it already.
  e.frame(0.05f);
  // 0.05 s of 0.2 s is a quarter, so the scale is 0.75; after the next frame half is gone, and 0.1
  // s later the map loads.
  EXPECT_NEAR(image.object().localScale.x, 0.75f, 1e-4);
  e.frame(0.05f);
  EXPECT_NEAR(image.object().localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(image.color.r, 0.5f);
  EXPECT_FLOAT_EQ(image.color.b, 0.7f);
  EXPECT_EQ(e.sceneName(), "Splash");
  e.frame(0.1f);
  EXPECT_EQ(e.sceneName(), "MainMenu");
}

TEST_F(SplashTest, TapsCannotSkipTheSequence) {
  // Ten taps and the key press take 11 frames, about 0.18 s, so the logo must still be up unless
  // something skipped it.
  for (int i = 0; i < 10; ++i) tapAt({540, 960});
  e.input().pressBack();
  e.frame(kFrame);
  EXPECT_TRUE(shown("Canvas/Logo"));
  EXPECT_EQ(e.sceneName(), "Splash");
}

}  // namespace
