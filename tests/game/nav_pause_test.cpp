/*
 * Checks the pause window of a zoo: how the back key moves through its pages, which other windows
 * it closes, and what restart, the way back to the map and the notation switch leave behind. Each
 * test starts in a loaded zoo with one penguin habitat built. The tests press and tap as a player
 * would, let the shadow's fade end where it matters, and then read the window, the shared game
 * data and the storage.
 */
#include <string>
#include <vector>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/prefs.h"
#include "game/rewards_fixture.h"
#include "menus/reset_dialog.h"
#include "windows/main_building_window.h"
#include "windows/upgrade_zoo_tile.h"

namespace {

constexpr std::string_view kAbout = "Canvas/Pause/Menu/About";
constexpr std::string_view kRestart = "Canvas/Pause/Menu/Restart";
constexpr std::string_view kToMenu = "Canvas/Pause/Menu/ToMenu";
constexpr std::string_view kSettings = "Canvas/Pause/Menu/Settings";
constexpr std::string_view kYes = "Canvas/ResetDialog/Window/Yes";
constexpr std::string_view kNo = "Canvas/ResetDialog/Window/No";

class PauseTest : public RewardsTest {
 protected:
  PauseTest() {
    // Built before the zoo is loaded, so the scene starts with the habitat in place.
    BuildPenguin(kZoo, 600);
    loadZoo(kZoo);
  }
  // Lets a fade of the window's shadow end.
  void settle() { runFor(0.2f); }
  bool menuShown() { return shown("Canvas/Pause/Menu"); }
  bool aboutShown() { return shown("Canvas/Pause/About"); }
  bool dialogShown() { return pause()._rdScript->IsActive(); }
};

TEST_F(PauseTest, BackKeySequence) {
  enum class Act { Back, About, Settings, Restart };
  struct Step {
    Act act;
    bool paused, menu, about, settings, dialog;
  };
  // Back opens the window, closes it from the menu, and returns from About or Settings to the
  // menu. Once the reset question is up, Back changes nothing: the last two rows equal the one
  // before them, so only Yes or No answers it.
  const std::vector<Step> steps = {
      {Act::Back, true, true, false, false, false},
      {Act::Back, false, false, false, false, false},
      {Act::Back, true, true, false, false, false},
      {Act::About, true, false, true, false, false},
      {Act::Back, true, true, false, false, false},
      {Act::Settings, true, false, false, true, false},
      {Act::Back, true, true, false, false, false},
      {Act::Back, false, false, false, false, false},
      {Act::Back, true, true, false, false, false},
      {Act::Restart, true, false, false, false, true},
      {Act::Back, true, false, false, false, true},
      {Act::Back, true, false, false, false, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i);
    if (s.act == Act::Back) pressBack();
    if (s.act == Act::About) tap(kAbout);
    if (s.act == Act::Settings) tap(kSettings);
    if (s.act == Act::Restart) tap(kRestart);
    settle();
    EXPECT_EQ(pause().IsActive(), s.paused);
    EXPECT_EQ(menuShown(), s.menu);
    EXPECT_EQ(aboutShown(), s.about);
    EXPECT_EQ(shown("Canvas/Pause/Settings"), s.settings);
    EXPECT_EQ(dialogShown(), s.dialog);
  }
}

TEST_F(PauseTest, OpeningClosesTheSpendingWindowsAndAnIdleWheel) {
  struct Case {
    const char* window;
    std::function<void()> open;
    std::function<bool()> isOpen;
  };
  // Each entry opens one window and tells whether it is open. The wheel is opened but not spun,
  // which is the idle case.
  const Case cases[] = {
      {"upgrade", [&] { tap("Canvas/Zoo/Board/Tile05"); },
       [&] { return tile(kPenguinTile)._uzgScript->object().activeSelf(); }},
      {"main building", [&] { game()._mbScript->OpenWindow(); },
       [&] { return game()._mbScript->IsOpened(); }},
      {"wheel", [&] { wheel().OpenWindow(); }, [&] { return wheel().IsActive(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    e.frame(kFrame);
    // Without this check a window that failed to open would pass as one that the pause window
    // closed.
    ASSERT_TRUE(c.isOpen());
    pause().OpenWindow();
    settle();
    EXPECT_FALSE(c.isOpen());
    EXPECT_TRUE(pause().IsActive());
    // Closed again so that the next window opens over a zoo that is not paused.
    pause().CloseWindow();
    settle();
    ASSERT_FALSE(pause().IsActive());
  }
}

TEST_F(PauseTest, RestartAsksFirstAndYesResetsTheZoo) {
  pressBack();
  tap(kRestart);
  tap(kNo);
  EXPECT_TRUE(menuShown());
  EXPECT_FALSE(dialogShown());
  // No must leave the habitat as it was, and the question can be asked again straight away.
  EXPECT_EQ(Defines::data.iZooData2[kZoo][kPenguinTile], 1);

  tap(kRestart);
  tap(kYes);
  settle();
  EXPECT_FALSE(pause().IsActive());
  EXPECT_EQ(Defines::data.iZooData2[kZoo][kPenguinTile], 0);
  EXPECT_EQ(Defines::data.iZooData[kZoo][kPenguinTile], 0);
  EXPECT_EQ(h.prefs.getInt(PrefKeys::TUTORIAL, -1), 0) << "a reset re-arms the tutorial";
}

TEST_F(PauseTest, BackToTheMapSavesTheMoneyAndTheOfflineStamp) {
  Defines::_nbTotalCoins.SetValue(1234, 0, 2);
  // Taken while the total still holds the amount, in the form in which the save keeps it per zoo.
  const AmountPair money = Defines::ToPair(Defines::_nbTotalCoins);
  // 77 s is 1 min 17 s, so both the minute and the second differ from a stamp made on entering the
  // zoo.
  h.clock.advance(77);
  pressBack();
  tap(kToMenu);
  e.frame(kFrame);
  EXPECT_EQ(e.sceneName(), "MainMenu");
  const engine::DateTime now = h.clock.now();
  const auto& stamp = Defines::lvlData.iTimeSave[kZoo];
  EXPECT_EQ(stamp[4], now.minute);
  EXPECT_EQ(stamp[5], now.second);
  // Emptied first, so the amount compared below can only come from the storage.
  Defines::data = GameData{};
  Defines::LoadData();
  EXPECT_EQ(Defines::data.fMoneyPerZoo[kZoo], money);
}

TEST_F(PauseTest, ANotationChosenInThePauseWindowShowsInTheHeaderAtOnce) {
  // 25 with exponent 3 is 25,000, written "25K" with letters and "2.5e4" in the other notation.
  Defines::_nbTotalCoins = Numbers(25, 3, 2);
  e.frame(kFrame);
  EXPECT_EQ(game()._lblTotalCoins->text, "25K");
  pressBack();
  tap(kSettings);
  tap("Canvas/Pause/Settings/Notation");
  EXPECT_EQ(game()._lblTotalCoins->text, "2.5e4");
  // The notation is shared by the whole program and outlives this test, so it is put back. The
  // EXPECT checks above do not end the test, so this line is reached even when they fail.
  Numbers::SetNotation(core::Notation::Letters);
}

}  // namespace
