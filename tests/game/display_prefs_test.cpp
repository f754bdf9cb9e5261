// The text size and reduced motion: kept in the preferences, taken from the platform until the
// player chooses, and acting on the engine at once.
#include "menus/display_prefs.h"

#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "headless_game_fixture.h"

namespace {

class DisplayPrefsTest : public HeadlessGameTest {
 protected:
  void click(std::string_view path) { at(path).get<engine::Button>()->click(); }
  // The splash, the map, a first zoo with its tutorial, a payout and a spin of the wheel;
  // returns the seconds from the spin until the wheel's window closed by itself.
  float play() {
    display_prefs::Apply(e);
    e.loadScene("Splash");
    EXPECT_TRUE(runUntilScene("MainMenu"));
    runFor(1);
    e.loadScene("Game");
    runFor(25);
    click("Canvas/BonusWheel/Button");
    runFor(0.5f);
    click("Canvas/BonusWheel/Window/Panel/Spin");
    float seconds = 0;
    for (; seconds < 20 && at("Canvas/BonusWheel/Window").activeSelf(); seconds += kFrame)
      e.frame(kFrame);
    return seconds;
  }
};

TEST_F(DisplayPrefsTest, TheTextSizeStepsRoundItsSizesFromThePlatformsOwn) {
  e.info().textSizePercent = 140;
  EXPECT_EQ(display_prefs::TextSizePercent(e), 150) << "the nearest size offered";
  for (int expected : {100, 125, 150, 100}) {
    display_prefs::NextTextSize(e);
    EXPECT_EQ(h.prefs.getInt(PrefKeys::TEXT_SIZE, 0), expected);
    EXPECT_FLOAT_EQ(e.textScale(), float(expected) / 100);
  }
  h.prefs.setInt(PrefKeys::TEXT_SIZE, 9999);
  EXPECT_EQ(display_prefs::TextSizePercent(e), 150) << "a value edited by hand is read sanely";
}

TEST_F(DisplayPrefsTest, WithReducedMotionNothingMovesPartwayAndTheWheelSpinsBriefly) {
  const float normalSpin = play();
  EXPECT_GT(e.tweens().partwayMoves(), 0u) << "the same play moves things without the switch";

  e.info().reducedMotion = true;
  EXPECT_TRUE(display_prefs::ReducedMotion(e)) << "the platform's wish counts until a choice";
  const uint64_t before = e.tweens().partwayMoves();
  const float reducedSpin = play();
  EXPECT_TRUE(e.tweens().reducedMotion());
  EXPECT_EQ(e.tweens().partwayMoves(), before) << "no move or scale was seen partway";
  EXPECT_LT(reducedSpin, normalSpin - 2) << "the spin is short";

  display_prefs::SwitchReducedMotion(e);
  EXPECT_FALSE(e.tweens().reducedMotion()) << "the player's choice wins";
  EXPECT_EQ(h.prefs.getInt(PrefKeys::REDUCED_MOTION, -1), 0);
}

}  // namespace
