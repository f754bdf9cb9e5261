/*
 * Checks the tutorial in three settings: the overlay on its own, the step on the map, and the six
 * steps in a zoo. The overlay tests call its methods directly and measure typing, animation and
 * presses. The map and zoo tests play in the real scenes, where a step appears only when its
 * conditions hold and a press carries out its action. Which step comes next follows from the saved
 * habitat, the research level and the tutorial preference, so many zoo tests set these before they
 * enter.
 */
#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/character.h"
#include "engine/prefs.h"
#include "fx/floating_numbers.h"
#include "game/headless_game_fixture.h"
#include "menus/main_menu.h"
#include "menus/pause.h"
#include "menus/tutorial.h"
#include "windows/main_building_window.h"
#include "windows/unlock_animation.h"
#include "windows/upgrade_zoo_tile.h"
#include "windows/welcome_back.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

// The tutorial overlay on its own, shown on the map with the map step already done.
class TutorialOverlayTest : public HeadlessGameTest {
 protected:
  TutorialOverlayTest() {
    // With the map step done, the map does not show the overlay by itself while a test is using
    // it.
    h.prefs.setInt("map", 1);
    e.loadScene("Splash");
    e.loadScene("MainMenu");
    e.frame(kFrame);
  }
  Tutorial& tutorial() { return *at("Canvas").get<MainMenu>()->_tScript; }
};

TEST_F(TutorialOverlayTest, TextTypesInOneCharacterPerWaitAndAtMostOnePerFrame) {
  struct Case {
    float dt;
    int framesPerCharacter;
  };
  // Waits of 0.015 s: a 1/60 s frame covers one, 0.005 s frames need three, and a long frame
  // still shows only one more character.
  for (const Case c : {Case{1 / 60.f, 1}, Case{0.005f, 3}, Case{0.5f, 1}}) {
    SCOPED_TRACE(c.dt);
    Tutorial& t = tutorial();
    t.object().setActive(true);
    const std::string text(40, 'a');
    // The first character shows at once, without a wait, which is why the loop starts at 2.
    t.EnableBoy(text);
    engine::Label& label = *t.boyLabel;
    EXPECT_EQ(label.visibleCharacters, 1);
    for (int shown = 2; shown <= 40; ++shown) {
      // For 0.005 s frames this runs two frames that must change nothing; the third completes the
      // wait of 0.015 s. For the other two lengths it runs none.
      frames(c.framesPerCharacter - 1, c.dt);
      EXPECT_EQ(label.visibleCharacters, shown - 1);
      e.frame(c.dt);
      ASSERT_EQ(label.visibleCharacters, shown);
    }
    // More frames after the last character must not count past the end of the text.
    frames(5, c.dt);
    EXPECT_EQ(label.visibleCharacters, 40);
  }
}

TEST_F(TutorialOverlayTest, TypingCountsCharactersNotBytes) {
  Tutorial& t = tutorial();
  t.object().setActive(true);
  t.EnableGirl("\xD0\x9F\xD1\x80\xD0\xB8");  // three Cyrillic letters, six bytes
  // Ten frames would be enough to reach six if the bytes were counted.
  frames(10);
  EXPECT_EQ(t.girlLabel->visibleCharacters, 3);
}

TEST_F(TutorialOverlayTest, NewStepRestartsTheTypingOfAnUnfinishedText) {
  Tutorial& t = tutorial();
  t.object().setActive(true);
  t.EnableGirl(std::string(30, 'a'));
  // Eleven of the thirty characters are visible now, more than the next text has, so a count
  // carried over would show.
  frames(10);
  t.EnableGirl("abcd");
  EXPECT_EQ(t.girlLabel->visibleCharacters, 1);
  // One at the start and one for each of two frames make three; twenty more frames stop at the
  // text's length of four.
  frames(2);
  EXPECT_EQ(t.girlLabel->visibleCharacters, 3);
  frames(20);
  EXPECT_EQ(t.girlLabel->visibleCharacters, 4);
}

TEST_F(TutorialOverlayTest, OneSpeakerAtATime) {
  Tutorial& t = tutorial();
  // The first argument picks the speaker: true is the boy, false the girl. Showing one has to hide
  // the other together with the label.
  t.ShowTutorial(true, nullptr, nullptr, 0, false);
  EXPECT_TRUE(t.boyCharacter->object().activeSelf());
  EXPECT_FALSE(t.girlCharacter->object().activeSelf());
  t.ShowTutorial(false, nullptr, nullptr, 1, false);
  EXPECT_FALSE(t.boyCharacter->object().activeSelf());
  EXPECT_TRUE(t.girlCharacter->object().activeSelf());
  EXPECT_TRUE(t.girlLabel->object().activeInHierarchy());
  EXPECT_FALSE(t.boyLabel->object().activeInHierarchy());
}

TEST_F(TutorialOverlayTest, SpeakerTalksForOneLoopThenStands) {
  Tutorial& t = tutorial();
  t.ShowTutorial(false, nullptr, nullptr, 1, false);
  engine::Character& girl = *t.girlCharacter;
  const engine::Animation& talk = *girl.data().find("long_speaking");
  e.frame(kFrame);
  EXPECT_EQ(girl.current(), "long_speaking");
  // Ends a little short of the whole talk, which lasts one duration for each of its repeats.
  runFor(talk.duration * talk.repeatCount - 0.1f);
  EXPECT_EQ(girl.current(), "long_speaking");
  // The missing 0.1 s, then the time of the fade to standing, and 0.05 s to spare.
  runFor(0.1f + Tutorial::kStandFadeSeconds + 0.05f);
  EXPECT_EQ(girl.current(), "standing");
  // After the fade the weight lies wholly on standing; a rest left on the talk would keep mixing
  // the two poses.
  EXPECT_FLOAT_EQ(girl.weight("standing"), 1);
  EXPECT_FLOAT_EQ(girl.weight("long_speaking"), 0);
  // Long enough to show that the talk does not begin again.
  runFor(10);
  EXPECT_EQ(girl.current(), "standing");
}

TEST_F(TutorialOverlayTest, CirclePulsesFromHalfToOneAndAHalfWhileFading) {
  Tutorial& t = tutorial();
  t.ShowTutorial(false, nullptr, nullptr, 1, false);
  engine::Object& circle = t._cgCircle->object();
  EXPECT_FLOAT_EQ(circle.localScale.x, 0.5f);
  constexpr float kStep = 0.05f;  // nine steps make one pulse
  // Repeated twenty times, so a small error carried from one pulse into the next would add up and
  // be seen.
  for (int pulse = 0; pulse < 20; ++pulse) {
    SCOPED_TRACE(pulse);
    frames(4, kStep);
    // Four steps are 0.2 s of the 0.45 s pulse, or 0.444 of it: the scale is 0.5 + 0.444 = 0.944
    // and the alpha 1 - 0.444 = 0.556.
    EXPECT_NEAR(circle.localScale.x, 0.5f + 0.2f / 0.45f, 1e-3);
    EXPECT_NEAR(t._cgCircle->alpha, 1 - 0.2f / 0.45f, 1e-3);
    frames(5, kStep);
    // Nine steps fill the pulse exactly, and both values are back at the start rather than at the
    // end of the range.
    EXPECT_FLOAT_EQ(circle.localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(t._cgCircle->alpha, 1);
  }
}

TEST_F(TutorialOverlayTest, PressRunsTheActionUntilItIsReplaced) {
  Tutorial& t = tutorial();
  int runs = 0;
  t.ShowTutorial(
      false, [&] { ++runs; }, nullptr, 1, false);
  e.frame(kFrame);
  tap("Canvas/Tutorial/Press");
  tap("Canvas/Tutorial/Press");
  // A press does not use the action up; it stays until another ShowTutorial call replaces it.
  EXPECT_EQ(runs, 2);
  // An action that shows the next step replaces itself while it runs.
  t.ShowTutorial(
      false,
      [&] {
        // This replaces the stored action while that action is still running, so the overlay must
        // keep the running one alive until it returns.
        t.ShowTutorial(
            false, [&] { runs += 10; }, nullptr, 2, false);
      },
      nullptr, 1, false);
  tap("Canvas/Tutorial/Press");
  tap("Canvas/Tutorial/Press");
  // The first press only swaps the action and adds nothing; the second runs the new one, so 2 + 10
  // = 12.
  EXPECT_EQ(runs, 12);
}

TEST_F(TutorialOverlayTest, TextIndexOutsideTheStepsShowsNotAvailable) {
  // Valid indexes run from 0 to 6, so -1 and 7 are the nearest ones outside.
  for (int idx : {-1, 7, 100}) EXPECT_EQ(Tutorial::GetStringByIdx(idx), " TEXT N/A");
  EXPECT_EQ(Tutorial::GetStringByIdx(5), TextManager::instance->GetString("TUTORIAL_TAPTAP"));
  EXPECT_EQ(Tutorial::GetStringByIdx(6), TextManager::instance->GetString("TUTORIAL_MAP"));
  EXPECT_FALSE(Tutorial::GetStringByIdx(0).empty());
}

TEST_F(TutorialOverlayTest, FlagsKeepTheirCopiesAndPreferencesInStep) {
  Tutorial& t = tutorial();
  EXPECT_TRUE(t.CanCalTutorial());
  t.EndTutorial();
  EXPECT_EQ(h.prefs.getInt("tutorial", -1), 1);
  EXPECT_EQ(t.iTutorialDone, 1);
  EXPECT_FALSE(t.CanCalTutorial());
  t.ResetTutorial();
  EXPECT_EQ(h.prefs.getInt("tutorial", -1), 0);
  // Written past the tutorial object, so LoadTutorial has to fetch it.
  h.prefs.setInt("tutorial", 1);
  t.LoadTutorial();
  EXPECT_EQ(t.iTutorialDone, 1);
  EXPECT_FALSE(t.CanShowMapTutorial());  // the fixture finished the map step
  // No load follows this change: the question about the map step must go by the preference itself.
  h.prefs.setInt("map", 0);
  EXPECT_TRUE(t.CanShowMapTutorial());
  t.EndTutorialMap();
  EXPECT_EQ(t.iTutorialMap, 1);
  EXPECT_EQ(h.prefs.getInt("map", -1), 1);
}

// The map step.
class MapTutorialTest : public HeadlessGameTest {
 protected:
  // Leaves the map step's preference unset, as on a first start, so the step will appear.
  void openMap() {
    e.loadScene("Splash");
    ASSERT_TRUE(runUntilScene("MainMenu"));
  }
  MainMenu& menu() { return *at("Canvas").get<MainMenu>(); }
};

TEST_F(MapTutorialTest, FreshInstallShowsTheGirlPointingAtZooZero) {
  openMap();
  Tutorial& t = *menu()._tScript;
  e.frame(kFrame);  // the map starts and its button animation begins
  // Stops a frame short of the delay, counting the one above, and the next two frames must bring
  // the step. This holds the delay to within two frames.
  runFor(MainMenu::kTutorialDelay - 2 * kFrame);
  EXPECT_FALSE(t.IsActive());
  runFor(2 * kFrame);
  ASSERT_TRUE(t.IsActive());
  EXPECT_TRUE(t.girlCharacter->object().activeSelf());
  EXPECT_FALSE(t.boyCharacter->object().activeSelf());
  EXPECT_EQ(t.girlLabel->text, TextManager::instance->GetString("TUTORIAL_MAP"));
  EXPECT_EQ(t._goPointer->localPosition, menu()._goTutorialPoint->localPosition);
}

TEST_F(MapTutorialTest, PressEntersZooZeroWhereTheBoyWelcomes) {
  openMap();
  runFor(1.0f);
  tap("Canvas/Tutorial/Press");
  // The step counts as done once it is pressed, whatever happens in the zoo afterwards.
  EXPECT_EQ(h.prefs.getInt("map", 0), 1);
  ASSERT_EQ(e.sceneName(), "Game");
  EXPECT_EQ(Defines::iActiveZoo, 0);
  e.frame(kFrame);
  Tutorial& t = *Game::instance->tScript;
  ASSERT_TRUE(t.IsActive());
  EXPECT_TRUE(t.boyCharacter->object().activeSelf());
  EXPECT_EQ(t.boyLabel->text, TextManager::instance->GetString("TUTORIAL1"));
  ASSERT_NE(t._goBoyButton, nullptr);
  EXPECT_TRUE(t._goBoyButton->activeSelf());
}

TEST_F(MapTutorialTest, APressOutsideAFrameEntersZooZeroAsWell) {
  openMap();
  runFor(1.0f);
  ASSERT_TRUE(menu()._tScript->IsActive());
  // Called outside a frame, the press replaces the scene before it returns. From here on the
  // canvas belongs to the zoo, so menu() must not be used.
  menu()._tScript->ClickOnTutorial();  // the scene changes at once
  EXPECT_EQ(e.sceneName(), "Game");
  EXPECT_EQ(h.prefs.getInt("map", 0), 1);
}

TEST_F(MapTutorialTest, DoneMapStepIsNotShownAgainAlsoAfterAZooReset) {
  h.prefs.setInt("map", 1);
  openMap();
  runFor(2.0f);
  EXPECT_FALSE(menu()._tScript->IsActive());
  tap("Canvas/Map/Zoo0/Button");
  ASSERT_EQ(e.sceneName(), "Game");
  e.frame(kFrame);
  // The reset starts the zoo's tutorial over but must leave the map step's own preference alone.
  Game::instance->ResetLevel();
  e.loadScene("MainMenu");
  runFor(2.0f);
  EXPECT_FALSE(menu()._tScript->IsActive());
}

// The zoo steps, played in the real "Game" scene.
class ZooTutorialTest : public HeadlessGameTest {
 protected:
  ZooTutorialTest() {
    h.prefs.setInt("map", 1);
    // Stops at the splash scene, so a test can still change the shared data before enterZoo loads
    // the zoo directly.
    e.loadScene("Splash");
  }
  void enterZoo(int zoo) {
    // The index and the tile types are what a tap on the map would set; both must be in place
    // before the scene loads.
    Defines::iActiveZoo = zoo;
    Defines::iTileType = Defines::ZooLayout(zoo);
    e.loadScene("Game");
    e.frame(kFrame);
  }
  void leaveAndReturn() {
    e.loadScene("MainMenu");
    e.frame(kFrame);
    enterZoo(0);
  }
  Game& game() { return *Game::instance; }
  Tutorial& tutorial() { return *game().tScript; }
  // Presses the tutorial once it is shown (a step of the per-frame check needs a frame).
  void press() {
    // Waits at most five frames, and not at all when a step is already shown. A step that stays
    // away fails here instead of looping.
    for (int i = 0; i < 5 && !tutorial().IsActive(); ++i) e.frame(kFrame);
    ASSERT_TRUE(tutorial().IsActive());
    tap("Canvas/Tutorial/Press");
  }

  // 1..6 for the zoo step shown, 0 while the tutorial is hidden.
  int step() {
    Tutorial& t = tutorial();
    if (!t.IsActive()) return 0;
    // Only the active speaker's label counts; the other one may still hold the text of an earlier
    // step.
    const engine::Label& label = t.boyCharacter->object().activeSelf() ? *t.boyLabel : *t.girlLabel;
    for (int idx = 0; idx < 6; ++idx)
      if (label.text == Tutorial::GetStringByIdx(idx)) return idx + 1;
    // The overlay is shown with a text that belongs to none of the six steps, which no test
    // expects.
    return -1;
  }
  // The pointer stands on the target, and the target lies in the board's view.
  bool pointsAt(const engine::Object& target) {
    const engine::Vec3 p = tutorial()._goPointer->worldPosition();
    const engine::Vec3 t = target.worldPosition();
    const engine::Object& view = at("Canvas/Zoo");
    // The view's position is its middle, so a target up to half the height above or below it is in
    // sight.
    const bool inSight = std::abs(t.y - view.worldPosition().y) <= view.size.y / 2;
    return inSight && std::abs(p.x - t.x) < 0.01f && std::abs(p.y - t.y) < 0.01f;
  }
  bool upgradeWindowOpen() {
    // Tile 5 is the habitat that the tutorial has the player build.
    return game()._ztAllTiles[5]->_uzgScript->object().activeInHierarchy();
  }
  int habitatStage() { return Defines::data.iZooData[0][5]; }
  bool celebrationOpen() { return game()._goUnlockWindow->activeSelf(); }
  void closeCelebration() {
    game()._ztAllTiles[5]->_uaScript->CloseWindow();
    e.frame(kFrame);
  }
  int researchLevel() { return Defines::data.iBonusLevels[0][0]; }
};

// The steps are the welcome, the tile, the button that builds, the main building, its research
// button and a tap on the zoo. After the building and after the research the tutorial hides until
// the window in front is closed.
TEST_F(ZooTutorialTest, FreshInstallWalksEveryStepToTheFinishedFlag) {
  enterZoo(0);
  ASSERT_EQ(step(), 1);
  EXPECT_TRUE(tutorial().boyCharacter->object().activeSelf());
  EXPECT_TRUE(tutorial()._goBoyButton->activeSelf());
  EXPECT_TRUE(pointsAt(*game()._tBasePosition));

  press();
  ASSERT_EQ(step(), 2);
  EXPECT_TRUE(tutorial().girlCharacter->object().activeSelf());
  EXPECT_FALSE(tutorial()._goBoyButton->activeSelf());
  EXPECT_TRUE(pointsAt(game()._ztAllTiles[5]->object()));

  press();
  ASSERT_EQ(step(), 3);
  EXPECT_TRUE(upgradeWindowOpen());
  EXPECT_TRUE(pointsAt(*game()._goTutorialButton));

  // This press carries out the purchase itself, so the habitat's stage goes from 0 to 1.
  press();
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(habitatStage(), 1);
  ASSERT_TRUE(celebrationOpen()) << "building the habitat is celebrated";
  runFor(1.0f);
  EXPECT_EQ(step(), 0) << "no step over the celebration";

  closeCelebration();
  e.frame(kFrame);
  ASSERT_EQ(step(), 4);
  EXPECT_TRUE(pointsAt(game()._imgMainBuilding->object()));

  press();
  ASSERT_EQ(step(), 5);
  EXPECT_TRUE(game()._mbScript->IsOpened());
  EXPECT_TRUE(pointsAt(*game().goButtonTutorial));

  press();
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(researchLevel(), 1);
  runFor(1.0f);
  EXPECT_EQ(step(), 0) << "no step over the open main building window";

  game()._mbScript->CloseWindow();
  // The next step may take some frames to appear; the limit of sixty lets a missing one fail on
  // the check below.
  for (int i = 0; i < 60 && step() == 0; ++i) e.frame(kFrame);
  ASSERT_EQ(step(), 6);
  EXPECT_TRUE(pointsAt(game()._ztAllTiles[7]->object()));

  // The last step ends with a tap on the zoo. The gain floats up as a label, yet the total must
  // read the same as before.
  const std::string moneyBefore = Defines::_nbTotalCoins.GetString();
  const std::string tapGain = Defines::TAP_GAIN.GetString();
  tapAt({300, 700});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(h.prefs.getInt("tutorial", 0), 1);
  EXPECT_EQ(Defines::_nbTotalCoins.GetString(), moneyBefore);
  const FloatingNumbers& floating = *game()._fsScript;
  bool labelShown = false;
  // Entries of the label list can be null, so each is checked before it is used.
  for (const engine::Label* label : floating._lblAllTexts)
    labelShown |= label && label->object().activeInHierarchy() && label->text == tapGain;
  EXPECT_TRUE(labelShown);

  runFor(2.0f);
  EXPECT_EQ(step(), 0);
  // Coming back loads the scene afresh, so here the stored flag alone keeps the steps away.
  leaveAndReturn();
  runFor(1.0f);
  EXPECT_EQ(step(), 0);
}

TEST_F(ZooTutorialTest, LeavingResumesAtTheFirstStepWhoseConditionHolds) {
  struct Case {
    int presses;  // presses before leaving the zoo
    int resumed;  // step shown once back, after one more frame
  };
  // After one or two presses nothing is built, so the steps start over. The third builds the
  // habitat, which leads to step 4, and the fifth buys the research, which leads to step 6.
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 4}, Case{5, 6}}) {
    SCOPED_TRACE(testing::Message() << c.presses << " presses");
    // Both the shared data and the preference are put back, so a round does not inherit the
    // habitat or research of the one before.
    Defines::ResetToFirstUse();
    h.prefs.setInt("tutorial", 0);
    enterZoo(0);
    for (int i = 0; i < c.presses; ++i) {
      // The third press opens the celebration, which holds back step 4 until it is closed.
      if (celebrationOpen()) closeCelebration();
      press();
    }
    leaveAndReturn();
    e.frame(kFrame);
    EXPECT_EQ(step(), c.resumed);
  }
}

TEST_F(ZooTutorialTest, OtherZoosNeverShowAStep) {
  for (int researched : {0, 1}) {
    Defines::data.iBonusLevels[1][0] = researched;
    // Zoo 0 gets the same research, so progress made there must not bring up a step in zoo 1
    // either.
    Defines::data.iBonusLevels[0][0] = researched;
    enterZoo(1);
    runFor(1.0f);
    EXPECT_EQ(step(), 0);
  }
}

TEST_F(ZooTutorialTest, ThePauseMenuLiesOverAShownStep) {
  enterZoo(0);
  ASSERT_EQ(step(), 1);
  e.input().pressBack();
  runFor(0.2f);
  ASSERT_TRUE(game().pScript->IsActive());
  tap("Canvas/Pause/Menu/Resume");
  runFor(0.2f);
  EXPECT_FALSE(game().pScript->IsActive());
  EXPECT_EQ(step(), 1) << "the tap reached the pause menu, not the tutorial";
}

TEST_F(ZooTutorialTest, NoStepStartsWhileThePauseWindowIsOpen) {
  // With the habitat built and no research bought, step 4 is due at once.
  Defines::data.iZooData[0][5] = 1;
  Defines::data.iZooData2[0][5] = 1;
  enterZoo(0);
  EXPECT_EQ(step(), 4);
  // Hides the step without finishing it. It is still due and would come back if the pause window
  // did not hold it off.
  tutorial().CloseTutorial();
  game().pScript->OpenWindow();
  runFor(1.0f);
  EXPECT_EQ(step(), 0);
  game().pScript->CloseWindow();
  for (int i = 0; i < 30 && step() == 0; ++i) e.frame(kFrame);
  EXPECT_EQ(step(), 4);
}

TEST_F(ZooTutorialTest, NoStepStartsWhileTheWelcomeBackWindowIsOpen) {
  Defines::data.iZooData[0][5] = 1;
  Defines::data.iZooData2[0][5] = 1;
  Defines::data.fIncomePerZoo[0] = {33, 0};
  enterZoo(0);
  // The saved time, the hour added to the clock and the income set above make the return open the
  // window.
  game().wbScript->SaveTime();
  tutorial().CloseTutorial();
  h.clock.advance(3600);
  e.loadScene("MainMenu");
  e.frame(kFrame);
  Defines::iActiveZoo = 0;
  Defines::iTileType = Defines::ZooLayout(0);
  e.loadScene("Game");
  e.frame(kFrame);
  ASSERT_TRUE(game().wbScript->IsActive());
  runFor(1.0f);
  EXPECT_EQ(step(), 0);
  game().wbScript->CloseWindow();
  for (int i = 0; i < 30 && step() == 0; ++i) e.frame(kFrame);
  EXPECT_EQ(step(), 4);
}

TEST_F(ZooTutorialTest, FailedResearchPurchaseShowsStepFourAgainOverTheOpenWindow) {
  Defines::data.iZooData[0][5] = 1;
  Defines::data.iZooData2[0][5] = 1;
  // Too little for the research, so the second press below tries to buy and fails.
  Defines::data.fMoneyPerZoo[0] = {10, 0};
  enterZoo(0);
  ASSERT_EQ(step(), 4);
  press();
  press();
  EXPECT_EQ(researchLevel(), 0);
  e.frame(kFrame);
  EXPECT_EQ(step(), 4);
  // After a successful purchase no step shows over this window. After a failed one step 4 comes
  // back although the window is still open.
  EXPECT_TRUE(game()._mbScript->IsOpened());
}

TEST_F(ZooTutorialTest, ResetOfAnotherZooReArmsTheLastStep) {
  // Zoo 0 already has its habitat and its research, so once the flag is cleared only the last step
  // is left.
  Defines::data.iZooData[0][5] = 1;
  Defines::data.iBonusLevels[0][0] = 1;
  h.prefs.setInt("tutorial", 1);
  Defines::data.iUnlockedZoo[1] = 1;
  enterZoo(1);
  game().ResetLevel();
  // The flag is shared by the zoos, so a reset of zoo 1 clears it for zoo 0 as well.
  EXPECT_EQ(h.prefs.getInt("tutorial", 1), 0);
  e.loadScene("MainMenu");
  e.frame(kFrame);
  enterZoo(0);
  e.frame(kFrame);
  EXPECT_EQ(step(), 6);
}

}  // namespace
