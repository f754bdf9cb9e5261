/*
 * Plays the zoo headlessly and checks how achievements are earned, announced and listed. The tap
 * tests set the tally just below a goal and let one click of the game carry it over; the toast
 * then looks for a free place on the canvas and shows the waiting names one at a time. The page,
 * opened from the pause menu or the map, shows the count, the progress and the dates of the same
 * achievements. The toast moves on as frames run, so the tests run some before they read it.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "core/achievements.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/screen_fill.h"
#include "engine/synth.h"
#include "game/windows_fixture.h"
#include "menus/achievement_toast.h"
#include "menus/achievements_window.h"
#include "menus/pause.h"
#include "scenes/audio_view.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "windows/bonus_wheel.h"

namespace {

constexpr const char* kToast = "Canvas/AchievementToast";

// The zoo as a player has it, with the achievements dated by the game's clock.
class AchievementsPlayTest : public WindowsTest {
 protected:
  // The clock is handed over before anything can be earned, since the day of an achievement comes
  // from it. The audio manager is built before the zoo loads, so that the toast's sound reaches
  // h.audio.effects.
  AchievementsPlayTest() {
    Achievements::UseClock(&h.clock);
    BuildAudioManager(e.sceneRoot());
    e.frame(kFrame);
    setMoney(0, 5, 6);
    loadFirstZoo();
  }

  engine::Object& plate() { return at(std::string(kToast) + "/Plate"); }
  std::string shownName() { return text(std::string(kToast) + "/Plate/Name"); }
  // Finds the name shown for an id: taps_100 becomes ACH_TAPS_100, which is looked up in the
  // game's texts, so the tests hold no wording of their own.
  std::string nameOf(const char* id) {
    std::string textId = "ACH_" + std::string(id);
    std::transform(textId.begin(), textId.end(), textId.begin(), ::toupper);
    return TextManager::instance->GetString(textId);
  }
  int effectsHeard(std::string_view clip) {
    return int(std::count(h.audio.effects.begin(), h.audio.effects.end(), clip));
  }
  // Earns taps_100 with the tap that reaches it.
  void earnOne() {
    // The tally is set one short and the click adds the last tap, so the goal is crossed by the
    // game's own counting.
    Tally::record.iTaps = 99;
    game().ClickForGain();
  }
  // An enabled button (a window's full-screen shadow aside) that a tap on the toast's box
  // would reach, found through the engine's own hit test on a grid over the box.
  bool toastCoversAButton() {
    // Points lie 20 apart, starting 5 inside the edges, so a button overlapping the box by less
    // than 20 either way can be missed. From the object hit, the walk goes up to the nearest
    // button only; one that is disabled, or at least 1080 by 1920 like a window's shadow, ends the
    // walk without counting.
    const engine::Bounds box = engine::OwnBounds(plate());
    for (float x = box.left + 5; x < box.right; x += 20)
      for (float y = box.bottom + 5; y < box.top; y += 20)
        for (engine::Object* o = e.hitTest({x, y}); o; o = o->parent()) {
          const auto* button = o->get<engine::Button>();
          if (!button) continue;
          const engine::Bounds b = engine::OwnBounds(*o);
          if (button->enabled && (b.right - b.left < 1080 || b.top - b.bottom < 1920)) return true;
          break;
        }
    return false;
  }
};

TEST_F(AchievementsPlayTest, TheToastsComeOneAfterTheOtherEachWithItsSound) {
  Tally::record.iTaps = 98;
  game().ClickForGain();
  runFor(0.5f);
  EXPECT_FALSE(plate().activeSelf()) << "nothing is earned one tap short";

  // One tap takes the tally to 10000 and so past three goals, 100, 1000 and 10000, which are
  // earned together and queue in that order.
  Tally::record.iTaps = 9999;
  game().ClickForGain();
  runFor(0.1f);
  ASSERT_TRUE(plate().activeSelf());
  EXPECT_EQ(shownName(), nameOf("taps_100"));
  EXPECT_EQ(effectsHeard(engine::synth::kAchievement), 1);
  EXPECT_EQ(plate().worldPosition(), AchievementToast::kTop);
  // Two more wait, so each of the first two is shown the shorter time.
  runFor(AchievementToast::kQuickSeconds);
  EXPECT_EQ(shownName(), nameOf("taps_1000"));
  runFor(AchievementToast::kQuickSeconds);
  EXPECT_EQ(shownName(), nameOf("taps_10000"));
  EXPECT_EQ(effectsHeard(engine::synth::kAchievement), 3);
  // The third toast has been up for only about 0.1 s at most here. The next check thus comes
  // shortly before kShowSeconds are over, and the one 0.4 s later just past them.
  runFor(AchievementToast::kShowSeconds - 0.3f);
  EXPECT_TRUE(plate().activeSelf()) << "the last one is shown the whole time";
  runFor(0.4f);
  EXPECT_FALSE(plate().activeSelf());
}

// Achievements come from the game's own operations, as a player's taps reach them.
TEST_F(AchievementsPlayTest, APlayersPurchasesAndSpinsEarnThem) {
  tap("Canvas/Zoo/Board/Tile09");  // the zebras, not built yet
  tap("Canvas/UpgradeWindow/Panel/Restore/Buy");
  EXPECT_TRUE(Achievements::IsEarned(achievements::IndexOf("habitats_1")));
  EXPECT_FALSE(Achievements::IsEarned(achievements::IndexOf("habitats_10")));
  // Building may start the celebration; it and the upgrade window are closed before the wheel is
  // opened and tapped.
  if (celebration().bAnimation) celebration().CloseWindow();
  upgrade().CloseWindow();

  game().pScript->_bwScript->OpenWindow();
  runFor(0.3f);
  tap("Canvas/BonusWheel/Window/Panel/Spin");
  runFor(6);  // it comes to rest; the prize is paid when the window closes
  EXPECT_FALSE(Achievements::IsEarned(achievements::IndexOf("wheel_1"))) << "not before it pays";
  tap("Canvas/BonusWheel/Window/Panel/Close");
  EXPECT_TRUE(Achievements::IsEarned(achievements::IndexOf("wheel_1")));
}

struct OpenWindowCase {
  const char* name;
  std::function<void()> open;
};

TEST_F(AchievementsPlayTest, TheToastLiesOverNoButtonOfAnOpenWindow) {
  const OpenWindowCase cases[] = {
      {"the board", [] {}},
      {"the pause window", [this] { game().CallPause(); }},
      {"the achievements page",
       [this] {
         game().CallPause();
         game().pScript->OpenAchievements();
       }},
      {"the research window", [this] { openResearch(); }},
      {"the upgrade window", [this] { openHabitat(kPenguin); }},
      {"the lucky wheel", [this] { game().pScript->_bwScript->OpenWindow(); }},
  };
  for (const OpenWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets what the case before earned, or taps_100 could not be earned again and no toast
    // would come. Loading the zoo anew then starts without that case's window.
    Achievements::Reset();
    loadFirstZoo();
    c.open();
    runFor(0.3f);
    earnOne();
    runFor(0.3f);
    // Guards the check below, which reads the plate's box whether or not the toast is shown.
    ASSERT_TRUE(plate().activeSelf());
    EXPECT_FALSE(toastCoversAButton());
  }
}

TEST_F(AchievementsPlayTest, TheToastGoesBelowAButtonAtTheTopAndWaitsWhileBothPlacesAreTaken) {
  engine::Object& canvas = at("Canvas");
  auto addButton = [&canvas](const char* name, engine::Vec3 at) -> engine::Object& {
    engine::Object& o = canvas.addChild(name);
    o.setWorldPosition(at);
    o.size = {200, 100};
    o.add<engine::Button>();
    return o;
  };
  // With the road in view no tile lies on the lower place, so the added buttons alone decide where
  // the toast can go.
  scrollBoardToTheRoad();
  addButton("AtTheTop", AchievementToast::kTop);
  earnOne();
  runFor(0.1f);
  EXPECT_EQ(plate().worldPosition(), AchievementToast::kBottom);
  runFor(AchievementToast::kShowSeconds);

  engine::Object& below = addButton("AtTheBottom", AchievementToast::kBottom);
  Tally::record.iTaps = 999;
  game().ClickForGain();
  runFor(1);
  EXPECT_FALSE(plate().activeSelf()) << "no place is free";
  // The waiting toast is kept, not dropped: freeing the place brings it up within 0.1 s.
  below.setActive(false);
  runFor(0.1f);
  EXPECT_TRUE(plate().activeSelf());
  EXPECT_EQ(shownName(), nameOf("taps_1000"));
}

TEST_F(AchievementsPlayTest, ThePageShowsTheCountTheProgressAndTheDayEarned) {
  // Set before the tap, because the row shows the day on which the goal was reached.
  h.clock.set({2026, 7, 3, 10, 0, 0});
  earnOne();
  game().CallPause();
  runFor(0.2f);
  tap("Canvas/Pause/Menu/Achievements");
  ASSERT_TRUE(game().pScript->_awScript->IsActive());
  const std::string page = "Canvas/Achievements/Panel/";
  EXPECT_EQ(text(page + "Count"), "1 / " + std::to_string(achievements::kCount));
  const std::string earned = page + "Page/Content/Row_taps_100/";
  EXPECT_EQ(text(earned + "Name"), nameOf("taps_100"));
  EXPECT_EQ(text(earned + "Condition"),
            TextManager::instance->GetString(LString::STAT_TAPS) + ": 100");
  EXPECT_EQ(text(earned + "State"), "2026-07-03");
  const std::string next = page + "Page/Content/Row_taps_1000/";
  EXPECT_EQ(text(next + "State"), "100 / 1000");
  // The same 100 taps are a tenth of the next goal, so the fill is a tenth of the bar's width.
  EXPECT_FLOAT_EQ(at(next + "Bar/Fill").size.x, at(next + "Bar").size.x / 10);

  e.input().pressBack();
  runFor(0.1f);
  EXPECT_FALSE(game().pScript->_awScript->IsActive()) << "the back key closes the page first";
  EXPECT_TRUE(game().pScript->IsActive());
}

TEST_F(AchievementsPlayTest, TheMapsTrophyOpensThePageAndTheStatisticsCountWhatIsEarned) {
  earnOne();
  h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
  e.loadScene("MainMenu");
  runFor(1);
  tap("Canvas/AchievementsButton");
  EXPECT_TRUE(shown("Canvas/Achievements/Panel"));
  e.input().pressBack();
  runFor(0.1f);
  EXPECT_FALSE(shown("Canvas/Achievements/Panel"));
  EXPECT_FALSE(shown("Canvas/SettingsWindow/Panel")) << "that back key only closed the page";
  EXPECT_EQ(e.sceneName(), "MainMenu");

  tap("Canvas/Settings");
  tap("Canvas/SettingsWindow/Panel/Statistics");
  EXPECT_EQ(text("Canvas/Statistics/Panel/Row18/Value"),
            "1 / " + std::to_string(achievements::kCount));
}

// The map's own buttons lie under its windows: a tap on the finale's button through the page
// reaches the page, not the finale.
TEST_F(AchievementsPlayTest, TheMapsButtonsStayUnderThePage) {
  // Puts the finale's button on the map; it has to be there under the page, or the tap below would
  // prove nothing.
  Season::record.iFinales[0][core::kFinaleSeason] = Season::Number();
  h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
  e.loadScene("MainMenu");
  runFor(1);
  ASSERT_TRUE(shown("Canvas/Finale"));
  tap("Canvas/AchievementsButton");
  const engine::Vec3 finale = at("Canvas/Finale").worldPosition();
  tapAt({finale.x, finale.y});
  runFor(0.5f);
  EXPECT_EQ(e.sceneName(), "MainMenu");
  EXPECT_TRUE(shown("Canvas/Achievements/Panel"));
}

}  // namespace
