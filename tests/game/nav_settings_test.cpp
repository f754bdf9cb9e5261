/*
 * Checks the settings window of the map and the question asked before quitting. The constructor
 * brings the game to the map with its tutorial step done. The tests then open the window by tap,
 * key or direct call, and compare three things that change separately: whether the window is
 * active, whether its panel is shown, and whether the question is up. One test quits for real and
 * starts a second host on the same folder to read what was saved.
 */
#include <array>
#include <string>
#include <vector>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "game/headless_game_fixture.h"
#include "menus/main_menu.h"
#include "menus/reset_dialog.h"
#include "menus/submenu.h"

namespace {

constexpr std::string_view kPanel = "Canvas/SettingsWindow/Panel";
constexpr std::string_view kMusic = "Canvas/SettingsWindow/Panel/Music";
constexpr std::string_view kQuit = "Canvas/SettingsWindow/Panel/Quit";
constexpr std::string_view kYes = "Canvas/QuitDialog/Window/Yes";
constexpr std::string_view kNo = "Canvas/QuitDialog/Window/No";

class SettingsTest : public HeadlessGameTest {
 protected:
  // GoogleTest's ASSERT macros cannot be used in a constructor, so a start that does not reach the
  // map shows up only in the tests.
  SettingsTest() {
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    e.loadScene("Splash");
    runUntilScene("MainMenu");
    runFor(1.0f);
  }
  Submenu& settings() { return *at("Canvas").get<MainMenu>()->_smScript; }
  bool dialogShown() { return settings()._rdScript->IsActive(); }
  void open() {
    tap("Canvas/Settings");
    runFor(0.2f);
  }
  void pressBack() {
    e.input().pressBack();
    e.frame(kFrame);
  }
};

TEST_F(SettingsTest, VersionIsShownAsItStandsInThePlainFace) {
  const engine::Label& version = *settings().txtVersion;
  ASSERT_FALSE(version.text.empty());
  EXPECT_EQ(version.text, e.info().version);
  EXPECT_TRUE(version.plain);
}

TEST_F(SettingsTest, CloseIsIgnoredWhileTheShadowFadesIn) {
  Submenu& s = settings();
  // Opened and closed by direct calls with no frame between them, so the shadow has had no time to
  // fade in. After 0.2 s the same call must work.
  s.OpenWindow();
  s.CloseWindow();
  EXPECT_TRUE(s.IsActive());
  runFor(0.2f);
  s.CloseWindow();
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(shown(kPanel));
}

TEST_F(SettingsTest, BackKeyClosesTheWindowAndDeniesTheQuitQuestion) {
  enum class Act { Back, Quit };
  struct Step {
    Act act;
    bool open, panel, dialog;
  };
  // Asking to quit hides the panel but keeps the window active, so the fourth row is open without
  // a panel. The next Back answers No and brings the panel back; the one after it closes the
  // window.
  const std::vector<Step> steps = {
      {Act::Back, true, true, false}, {Act::Back, false, false, false},
      {Act::Back, true, true, false}, {Act::Quit, true, false, true},
      {Act::Back, true, true, false}, {Act::Back, false, false, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i);
    if (s.act == Act::Back) pressBack();
    if (s.act == Act::Quit) tap(kQuit);
    runFor(0.2f);
    EXPECT_EQ(settings().IsActive(), s.open);
    EXPECT_EQ(shown(kPanel), s.panel);
    EXPECT_EQ(dialogShown(), s.dialog);
    EXPECT_FALSE(e.quitting());
  }
}

TEST_F(SettingsTest, NoKeepsTheGameAndShowsTheSettingsAgain) {
  open();
  tap(kQuit);
  tap(kNo);
  EXPECT_FALSE(dialogShown());
  EXPECT_TRUE(shown(kPanel));
  EXPECT_FALSE(e.quitting());
}

TEST_F(SettingsTest, QuittingEndsCleanlyWithEverySaveWritten) {
  Defines::data.iUnlockedZoo = {2, 1, 0, 0, 0, 0};
  Defines::SaveData();
  open();
  tap(kMusic);  // sound off
  tap(kQuit);
  tap(kYes);
  EXPECT_FALSE(dialogShown());
  // The quit is looked for one frame after the answer.
  e.frame(kFrame);
  ASSERT_TRUE(e.quitting());

  // The next start reads what this one left.
  engine::Headless next(dir.path(), Info());
  next.log.setEcho(false);
  EXPECT_EQ(next.prefs.getInt(PrefKeys::MUSIC, -1), 0);
  EXPECT_EQ(next.prefs.getInt(PrefKeys::MAP_TUTORIAL, 0), 1);
  // Clears the values held in memory, then points Defines at the new host before loading. In any
  // other order the checks could read what the first run left in memory.
  Defines::ResetToFirstUse();
  Defines::UseStorage(&next.files, &next.prefs, &next.log);
  Defines::LoadData();
  Defines::LoadGameData();
  EXPECT_EQ(Defines::data.iUnlockedZoo, (std::array<int, 6>{2, 1, 0, 0, 0, 0}));
  // A half-written save would be reported in the log when it is loaded.
  EXPECT_FALSE(next.log.contains("damaged"));
  Defines::LoadGlobals();
  EXPECT_FALSE(Defines::bMusic);
}

// Uses the base fixture, because SettingsTest marks the map step as done and the tutorial would
// not appear.
TEST_F(HeadlessGameTest, SettingsWindowLiesAboveTheMapTutorial) {
  e.loadScene("Splash");
  ASSERT_TRUE(runUntilScene("MainMenu"));
  runFor(1.0f);
  ASSERT_TRUE(shown("Canvas/Tutorial"));
  e.input().pressBack();
  runFor(0.2f);
  tap(kQuit);
  // Had the tap landed on the tutorial instead, it would have entered the zoo and changed the
  // scene.
  EXPECT_EQ(e.sceneName(), "MainMenu");
  EXPECT_TRUE(shown("Canvas/QuitDialog/Window"));
}

}  // namespace
