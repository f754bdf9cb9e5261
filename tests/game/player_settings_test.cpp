/*
 * Presses the switches of the settings window in a headless run of the program, then checks the
 * shared game state, the stored preferences and the screen. The fixture goes from the Splash scene
 * to the map and opens the window; calling start() again plays a second launch. Tests of kept
 * choices call Defines::ResetToFirstUse() before that, so what the second launch shows has to come
 * from storage. Further tests cover the statistics pages and the export and import of a game as a
 * code, where a marker number in the zoo data tells one game from another.
 */
#include <string>
#include <vector>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/numbers.h"
#include "core/pref_keys.h"
#include "core/save_code.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "game/headless_game_fixture.h"
#include "menus/player_settings.h"
#include "menus/statistics_window.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "text/upper_case.h"

namespace {

constexpr std::string_view kPanel = "Canvas/SettingsWindow/Panel/";

class PlayerSettingsTest : public HeadlessGameTest {
 protected:
  PlayerSettingsTest() {
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    start();
  }
  // Notation and decimal separator are static state of Numbers and outlive a test. The German test
  // leaves a comma behind, which could turn 12.3q into 12,3q for a later test in the same process.
  void TearDown() override { Numbers::SetDisplay(core::Notation::Letters, '.'); }
  // A start of the program as far as the map, its settings window open.
  void start() {
    TextManager::ResetForTests();
    e.loadScene("Splash");
    runUntilScene("MainMenu");
    runFor(1.0f);
    tap("Canvas/Settings");
    runFor(0.2f);
  }
  void click(const std::string& name) { tap(std::string(kPanel) + name); }
  std::string text(const std::string& path) {
    return at(std::string(kPanel) + path).get<engine::Label>()->text;
  }
  // Any sprite other than ui/toggle_on counts as off, so a wrong picture reads as off and not as
  // an error.
  bool shownOn(const std::string& toggle) {
    return at(std::string(kPanel) + toggle).get<engine::Image>()->sprite ==
           e.sprites().find("ui/toggle_on");
  }
};

TEST_F(PlayerSettingsTest, EffectsFollowTheMusicUntilThePlayerSetsThemApart) {
  struct Step {
    const char* click;
    bool music, effects;
    int savedEffects;  // -1: not kept, the effects follow the music
  };
  // The first two presses move both sounds together and store nothing for the effects. The third
  // stores 0, and from there on Music leaves the effects alone: in the fourth step they stay off,
  // in the last they stay on while the music goes off.
  const Step steps[] = {
      {"Music", false, false, -1}, {"Music", true, true, -1},   {"Effects", true, false, 0},
      {"Music", false, false, 0},  {"Effects", false, true, 1}, {"Music", true, true, 1},
      {"Music", false, true, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.click << " -> music " << s.music);
    click(s.click);
    EXPECT_EQ(Defines::bMusic, s.music);
    EXPECT_EQ(Defines::bEffects, s.effects);
    EXPECT_EQ(h.prefs.getInt(PrefKeys::EFFECTS, -1), s.savedEffects);
    EXPECT_EQ(shownOn("Music"), s.music);
    EXPECT_EQ(shownOn("Effects"), s.effects) << "the switch shows what the effects do";
  }
  // The steps end with music off and effects on. The two differ, so a launch that let the effects
  // follow the music again would fail below.
  Defines::ResetToFirstUse();
  start();
  EXPECT_FALSE(Defines::bMusic);
  EXPECT_TRUE(Defines::bEffects) << "the effects switch set apart survives a new start";
}

TEST_F(PlayerSettingsTest, BatterySaverSwitchIsKeptAndShownOnTheNextStart) {
  PlayerSettings& settings = *at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
  // The picture for on is sprSwitch[0] and the one for off is sprSwitch[1], the reverse of the
  // stored 1 and 0.
  EXPECT_EQ(settings.imgBattery->sprite, settings.sprSwitch[1]) << "off at first";
  click("Battery");
  // The default passed is the opposite of the expected value, here and in the last check, so a key
  // that was never written fails the test.
  EXPECT_EQ(h.prefs.getInt(PrefKeys::BATTERY_SAVER, 0), 1);
  EXPECT_EQ(settings.imgBattery->sprite, settings.sprSwitch[0]);
  Defines::ResetToFirstUse();
  start();
  // Looked up anew because start() has loaded the scenes again; the first reference belongs to the
  // window of the launch before.
  PlayerSettings& again = *at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
  EXPECT_EQ(again.imgBattery->sprite, again.sprSwitch[0]);
  click("Battery");
  EXPECT_EQ(h.prefs.getInt(PrefKeys::BATTERY_SAVER, 1), 0);
}

TEST_F(PlayerSettingsTest, NotationStepsRoundItsChoicesAndIsKept) {
  // One amount, 12.3 times ten to the 15th, in the order the presses show it. The stored numbers
  // run 1, 2, 0, so the third press is back at the letters the test began with.
  const char* shown[] = {"1.23e16", "12.3e15", "12.3q"};
  for (int i = 0; i < 3; ++i) {
    click("Notation");
    EXPECT_EQ(text("Notation/Value"), shown[i]);
    EXPECT_EQ(h.prefs.getInt(PrefKeys::NOTATION, -1), (i + 1) % 3);
  }
  // A fourth press moves on to Scientific, so the value expected after the new start differs from
  // the one a first use shows.
  click("Notation");
  Defines::ResetToFirstUse();
  start();
  EXPECT_EQ(Numbers::CurrentNotation(), core::Notation::Scientific);
  EXPECT_EQ(text("Notation/Value"), "1.23e16");
}

TEST_F(PlayerSettingsTest, TheChosenLanguageShowsAtOnceAndWinsOverTheSystemsNextTime) {
  ASSERT_EQ(text("Title"), "SETTINGS");
  click("Language");
  EXPECT_EQ(text("Language/Value"), "Deutsch");
  EXPECT_EQ(text("Title"), "EINSTELLUNGEN") << "labels already shown follow at once";
  EXPECT_EQ(Numbers::DecimalSeparator(), ',');
  EXPECT_EQ(h.prefs.getString(PrefKeys::LANGUAGE, ""), "de");

  Defines::ResetToFirstUse();
  start();  // the system still says English
  EXPECT_EQ(LocalizationManager::i().currentLanguage(), "de");
  EXPECT_EQ(text("Title"), "EINSTELLUNGEN");

  // One press was made before the restart. These size() - 1 presses bring the total to the length
  // of the list, which leads back to English.
  for (size_t i = 1; i < LocalizationManager::languages.size(); ++i) click("Language");
  EXPECT_EQ(text("Language/Value"), "English") << "the list goes round";
}

TEST_F(PlayerSettingsTest, ArabicReadsRightToLeftWithItsRowsMirroredAndStaysChosen) {
  // Kept from the English layout: mirroring is expected to flip only the sign of x, and leaving
  // Arabic to restore this very value.
  const float captionX = at(std::string(kPanel) + "LanguageCaption").localPosition.x;
  ASSERT_LT(captionX, 0) << "the caption leads on the left";
  while (!LocalizationManager::i().RightToLeft()) click("Language");
  EXPECT_EQ(text("Language/Value"), "العربية");
  EXPECT_EQ(at(std::string(kPanel) + "LanguageCaption").localPosition.x, -captionX);
  // Finds the label again on each call, since start() replaces the scene. The statistics window is
  // not opened in this test, so its rows have to follow the language while closed.
  const auto statCaption = [this] {
    return at("Canvas/Statistics/Panel/Row00/Caption").get<engine::Label>();
  };
  EXPECT_EQ(statCaption()->align, engine::Label::Align::Right);
  EXPECT_EQ(statCaption()->text, "مدة اللعب");

  Defines::ResetToFirstUse();
  start();
  EXPECT_TRUE(LocalizationManager::i().RightToLeft()) << "the player's Arabic stays chosen";
  EXPECT_EQ(at(std::string(kPanel) + "LanguageCaption").localPosition.x, -captionX);
  click("Language");
  EXPECT_EQ(at(std::string(kPanel) + "LanguageCaption").localPosition.x, captionX);
  EXPECT_EQ(statCaption()->align, engine::Label::Align::Left);
}

// From the second season on the statistics show this season's or all seasons'; a first season
// has only the one page, as before seasons.
TEST_F(PlayerSettingsTest, TheStatisticsShowThisSeasonOrAllSeasonsFromTheSecondOn) {
  const auto taps = [this] {
    return at("Canvas/Statistics/Panel/Row08/Value").get<engine::Label>()->text;
  };
  // Different numbers for the record and the season, so the value in the row tells which page is
  // showing.
  Tally::record.iTaps = 900;
  Tally::season.iTaps = 40;
  click("Statistics");
  EXPECT_EQ(taps(), "900");
  EXPECT_FALSE(at("Canvas/Statistics/Panel/Which").activeSelf()) << "a first season";
  tap("Canvas/Statistics/Panel/Back");

  // The season changes while the window is closed; the next opening has to bring up the page
  // button and still begin with all seasons.
  Season::record.iSeason = 2;
  click("Statistics");
  EXPECT_EQ(taps(), "900");
  // The caption names the page on view, not the one a tap leads to: it reads all seasons beside
  // 900 and this season beside 40.
  engine::Label& which = *at("Canvas/Statistics/Panel/Which/Caption").get<engine::Label>();
  EXPECT_EQ(which.text, ToUpper(TextManager::instance->GetString(LString::ALL_SEASONS)));
  tap("Canvas/Statistics/Panel/Which");
  EXPECT_EQ(taps(), "40");
  EXPECT_EQ(which.text, ToUpper(TextManager::instance->GetString(LString::THIS_SEASON)));
  tap("Canvas/Statistics/Panel/Which");
  EXPECT_EQ(taps(), "900");
}

TEST_F(PlayerSettingsTest, AnImportChecksTheCodeAsksAndKeepsTheGameInPlace) {
  // The marker is 3 in the exported game and becomes 9 later on, so each check can tell which of
  // the two games is loaded.
  Defines::data.iZooData2[0][5] = 3;
  Defines::SaveData();
  click("Export");
  EXPECT_EQ(text("Message"), "Code copied and saved as zoo-save.txt");
  const auto code = e.clipboard().text();
  ASSERT_TRUE(code);
  EXPECT_EQ(h.files.read(core::kSaveCodeFile), *code + "\n");

  click("Language");  // German: a bad code says why in the player's language
  struct Case {
    std::string clipboard;
    const char* message;
  };
  // The first code lost its last three characters and counts as damaged. The second is judged by
  // its version number, so the player learns that a newer game wrote it.
  const Case bad[] = {
      {code->substr(0, code->size() - 3), "Der Code ist beschädigt oder unvollständig"},
      {"ZOO-SAVE-9:xyz:00000000", "Der Code stammt aus einer neueren Version des Spiels"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.message);
    e.clipboard().setText(c.clipboard);
    click("Import");
    EXPECT_EQ(text("Message"), c.message);
    EXPECT_FALSE(shown("Canvas/ImportDialog/Window"));
  }

  Defines::data.iZooData2[0][5] = 9;
  Defines::SaveData();
  // The loop above left a bad code on the clipboard, so the good one is put back. It serves both
  // imports below, the refused and the accepted one.
  e.clipboard().setText(*code);
  click("Import");
  ASSERT_TRUE(shown("Canvas/ImportDialog/Window"));
  EXPECT_FALSE(shown("Canvas/SettingsWindow/Panel")) << "the question stands alone";
  tap("Canvas/ImportDialog/Window/No");
  EXPECT_EQ(Defines::data.iZooData2[0][5], 9) << "no changes nothing";
  EXPECT_TRUE(shown("Canvas/SettingsWindow/Panel"));

  click("Import");
  tap("Canvas/ImportDialog/Window/Yes");
  e.frame(kFrame);
  EXPECT_EQ(e.sceneName(), "MainMenu");
  EXPECT_EQ(Defines::data.iZooData2[0][5], 3) << "the exported game is back";
  // The import writes the game it replaces to a file of its own. Decoding that file must give 9,
  // the marker set after the export.
  core::SavedGame before;
  std::string detail;
  ASSERT_EQ(core::DecodeSaveCode(*h.files.read(core::kBeforeImportFile), before, detail),
            core::CodeProblem::None);
  EXPECT_EQ(before.game.iZooData2[0][5], 9) << "the replaced game is kept as a code";
}

// A code whose checksum holds but whose record nests a hundred thousand levels deep (far under
// the size limit) is refused as it is read, on every press, and the game stays as it was.
TEST_F(PlayerSettingsTest, ADeeplyNestedCodeIsRefusedAndTheGameStays) {
  Defines::data.iZooData2[0][5] = 4;
  Defines::SaveData();
  const std::string deep(100000, '[');
  const std::string payload =
      "{\"version\":1,\"game\":{\"version\":1,\"x\":" + deep + std::string(deep.size(), ']') + "}}";
  const std::string code = core::CodeOfPayload(payload);
  // Makes sure the refusal below is about the nesting and not about the length of the code.
  ASSERT_LT(code.size(), core::kMaxSaveCodeBytes);
  // The file holds the code in both passes. The second pass does not put it on the clipboard, so
  // Import has to take it from the file.
  for (const bool onClipboard : {true, false}) {
    SCOPED_TRACE(onClipboard ? "on the clipboard" : "in zoo-save.txt");
    e.clipboard().setText(onClipboard ? code : "");
    ASSERT_TRUE(h.files.write(core::kSaveCodeFile, code + "\n"));
    for (int press = 0; press < 2; ++press) {
      click("Import");
      EXPECT_EQ(text("Message"), "The code holds values the game cannot use");
      EXPECT_FALSE(shown("Canvas/ImportDialog/Window"));
    }
  }
  EXPECT_EQ(Defines::data.iZooData2[0][5], 4);
}

TEST(StatisticsPageTest, RowsReadInTheCurrentNotation) {
  Statistics s;
  // 100000 seconds are 27 hours (97200), 46 minutes (2760) and 40 seconds. The hours run past 24
  // and are not turned into days.
  s.iSecondsPlayed = 100000;
  s.fMoneyEarned = {12.3f, 15};
  s.fBestWheelFactor = 1.5f;
  s.iGameBegan = {2026, 1, 9};
  const auto letters = StatisticsWindow::Values(s);
  ASSERT_EQ(letters.size(), size_t{StatisticsWindow::kRows});
  EXPECT_EQ(letters[0], "27:46:40");
  EXPECT_EQ(letters[7], "12.3q");
  EXPECT_EQ(letters[14], "×1.5");
  EXPECT_EQ(letters[17], "2026-01-09");
  Numbers::SetNotation(core::Notation::Scientific);
  EXPECT_EQ(StatisticsWindow::Values(s)[7], "1.23e16");
  // This test has no fixture to restore the notation. The ASSERT that could end it early stands
  // before the change, so this line is reached once Scientific is set.
  Numbers::SetNotation(core::Notation::Letters);
}

}  // namespace
