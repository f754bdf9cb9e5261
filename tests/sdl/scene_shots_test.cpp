// Every scene and window drawn by the SDL backend: the picture is not blank, and each key
// object shows inside the box the layout gives it (hiding it changes those pixels and
// hardly any others).
#include <set>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "menus/achievements_window.h"
#include "menus/finale.h"
#include "menus/main_menu.h"
#include "menus/pause.h"
#include "menus/player_settings.h"
#include "menus/submenu.h"
#include "sdl/sdl_fixture.h"
#include "text/localization_manager.h"
#include "windows/bonus_wheel.h"
#include "windows/main_building_window.h"
#include "windows/research_items.h"
#include "windows/unlock_animation.h"
#include "windows/unlock_habitat.h"

namespace {

class SceneShotTest;

struct ShotCase {
  const char* name;
  void (*prepare)(SceneShotTest&);
  std::vector<const char*> keyObjects;
};

class SceneShotTest : public SdlTest, public ::testing::WithParamInterface<ShotCase> {
 public:
  static void splashLogo(SceneShotTest& t) { t.startScene("Splash", 0.1f); }
  static void splashPicture(SceneShotTest& t) { t.startScene("Splash", 2.1f); }
  static void map(SceneShotTest& t) {
    t.h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    t.startScene("MainMenu", 1);
  }
  // The first season ended in the last zoo, as the greedy player of the simulator ends it.
  static void finishSeason() {
    Defines::data.iUnlockedZoo.fill(2);
    Defines::data.iZooData2[5].fill(250);
    Tally::season = {
        .iSecondsPlayed = 20593, .fMoneyEarned = {1.59f, 21}, .iTaps = 1200, .iWheelSpins = 9};
    Season::Finish(31);
  }
  static void finale(SceneShotTest& t) {
    finishSeason();
    t.startScene("Finale", 1.6f);
  }
  static void finaleSummary(SceneShotTest& t) {
    finishSeason();
    t.startScene("Finale", Finale::kCelebrationSeconds + 0.4f);
  }
  // The map of a second season begun with the first one's 41 stars, its first zoo growing.
  static void secondSeasonMap(SceneShotTest& t) {
    Season::record.iSeason = 2;
    Season::record.iStars = 41;
    Defines::data.iZooData[0][kPenguin] = 2;
    map(t);
  }
  static void settings(SceneShotTest& t) {
    map(t);
    t.at("Canvas").get<MainMenu>()->_smScript->OpenWindow();
    t.runFor(0.3f);
  }
  // The first zoo with habitats at three stages, bought level by level. The zoo is entered
  // again once the penguins are in, as the first tutorial shows until then, and once more at
  // the end, to open where its habitats are.
  static void zooEarly(SceneShotTest& t) {
    setMoney(0, 25, 3);
    t.loadZoo(0);
    t.buyLevels(kPenguin, 5);
    t.loadZoo(0);
    t.buyLevels(kZebra, 12);
    t.buyLevels(kGazelle, 30);
    t.loadZoo(0);
    t.runFor(1);
  }
  // The sixth zoo with every habitat at its last level, every stand open, a full crowd.
  static void zooLate(SceneShotTest& t) {
    Defines::data.iPeoplePerZoo[kLastZoo] = 75;
    Defines::data.iStandActive[kLastZoo].fill(1);
    Defines::data.iUnlockedZoo.fill(1);
    setMoney(kLastZoo, 12.5f, 30);
    t.loadZoo(kLastZoo);
    const auto layout = Defines::ZooLayout(kLastZoo);
    for (int tile = 0; tile < Defines::TILES_PER_LEVEL; ++tile)
      if (layout[tile] >= Defines::TILE_OUTLET) t.buyLevels(tile, Defines::MAX_LEVEL);
    t.runFor(1);
    // A tap gain rises from the pointer.
    t.e.input().pointerMove({540, 1100});
    t.e.frame(kFrame);
    t.game().ClickForGain();
    t.runFor(0.3f);
  }
  static void upgrade(SceneShotTest& t) {
    zooEarly(t);
    t.openHabitat(kPenguin);
  }
  // The keys' focus ring, moved by Tab onto the first control of the habitat window.
  static void focusRing(SceneShotTest& t) {
    upgrade(t);
    t.e.input().pressKey(engine::NavKey::Next);
    t.runFor(0.1f);
  }
  // The habitat window with the text at 150 %.
  static void largeText(SceneShotTest& t) {
    t.e.setTextScale(1.5f);
    upgrade(t);
  }
  static void research(SceneShotTest& t) {
    zooEarly(t);
    t.openResearch();
  }
  static void celebration(SceneShotTest& t) {
    zooEarly(t);
    ZooTile& penguin = t.tile(kPenguin);
    penguin._uaScript->StartUpdateAnimation(&penguin, t.e.sprites().find("tile/habitat/15/2"));
    // The moment the shine is at its fullest.
    t.runFor(0.45f);
  }
  static void newZoo(SceneShotTest& t) {
    zooEarly(t);
    t.newHabitat().OpenWindow(0);
    t.runFor(0.3f);
  }
  static void pause(SceneShotTest& t) {
    zooEarly(t);
    t.game().pScript->OpenWindow();
    t.runFor(0.3f);
  }
  static void pauseSettings(SceneShotTest& t) {
    pause(t);
    t.game().pScript->OpenSettings();
    t.runFor(0.1f);
  }
  // A player's history after some days.
  static void statistics(SceneShotTest& t) {
    Tally::record = {.iSecondsPlayed = 200000,
                     .iSecondsPerZoo = {90000, 70000, 30000, 0, 0, 0},
                     .fMoneyEarned = {12.5f, 15},
                     .iTaps = 4321,
                     .iLevelsBought = 905,
                     .iResearchBought = 160,
                     .iHabitatsBuilt = 24,
                     .iZoosCompleted = 2,
                     .iWheelSpins = 37,
                     .fBestWheelFactor = 2,
                     .iLongestAwaySeconds = 52000,
                     .fMostPaidAway = {340, 12},
                     .iGameBegan = {2026, 1, 1}};
    settings(t);
    t.at("Canvas/SettingsWindow/Panel").get<PlayerSettings>()->OpenStatistics();
    t.runFor(0.1f);
  }
  // The achievements page from the map, a few earned on a spring day and the rest under way.
  static void achievements(SceneShotTest& t) {
    Achievements::UseClock(&t.h.clock);
    t.h.clock.set({2026, 4, 12, 10, 0, 0});
    Tally::record.iTaps = 1234;
    Tally::record.iHabitatsBuilt = 12;
    Defines::data.iZooData2[0][5] = 30;
    Achievements::NoticeAll();
    while (Achievements::TakeToast() >= 0) {
    }
    map(t);
    t.at("Canvas").get<MainMenu>()->_awScript->OpenWindow();
    t.runFor(0.1f);
  }
  // The same page in Arabic, chosen in the map's settings: its rows read right to left.
  static void achievementsArabic(SceneShotTest& t) {
    achievements(t);
    auto& menu = *t.at("Canvas").get<MainMenu>();
    menu._awScript->CloseWindow();
    auto& choice = *t.at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
    while (!LocalizationManager::i().RightToLeft()) choice.NextLanguage();
    menu._awScript->OpenWindow();
    t.runFor(0.1f);
  }
  // An achievement's toast over the zoo.
  static void achievementToast(SceneShotTest& t) {
    zooEarly(t);
    Achievements::UseClock(&t.h.clock);
    Tally::record.iTaps = 99;
    t.game().ClickForGain();
    t.runFor(1);
  }
  // The question before an import replaces the game, in German (long words).
  static void importQuestion(SceneShotTest& t) {
    settings(t);
    auto& settings = *t.at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
    settings.NextLanguage();
    settings.Export();
    settings.Import();
    t.runFor(0.1f);
  }
  // The player's choice of Arabic, made in the settings: right to left, the rows mirrored.
  static void settingsArabic(SceneShotTest& t) {
    settings(t);
    auto& choice = *t.at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
    while (!LocalizationManager::i().RightToLeft()) choice.NextLanguage();
    t.runFor(0.1f);
  }
  // The research window in Arabic on the tab whose effect lines mix words with times and
  // percents.
  static void researchArabic(SceneShotTest& t) {
    LocalizationManager::i().SetLanguage("arb");
    research(t);
    t.game()._mbScript->ClickOnTable(research::TabOfItem(research::kFrequencyItem));
    t.runFor(0.3f);
  }
  static void statisticsArabic(SceneShotTest& t) {
    statistics(t);
    auto& choice = *t.at("Canvas/SettingsWindow/Panel").get<PlayerSettings>();
    while (!LocalizationManager::i().RightToLeft()) choice.NextLanguage();
    t.runFor(0.1f);
  }
  // Back after a quarter of an hour: the zoo offers what its habitats earned meanwhile.
  static void welcomeBack(SceneShotTest& t) {
    zooEarly(t);
    // Longer away than the half hour paid for.
    const engine::DateTime left = t.h.clock.now().plusSeconds(-(2 * 3600 + 7 * 60));
    Defines::lvlData.iTimeSave[0] = {left.year,   left.month,  left.day, left.hour,
                                     left.minute, left.second, 0};
    t.loadZoo(0);
    t.runFor(0.5f);
  }
  static void wheel(SceneShotTest& t) {
    zooEarly(t);
    t.at("Canvas/BonusWheel").get<BonusWheel>()->OpenWindow();
    t.runFor(0.3f);
  }
  // A fresh first zoo: the boy welcomes the player.
  static void tutorial(SceneShotTest& t) {
    t.h.prefs.setInt(PrefKeys::TUTORIAL, 0);
    t.loadZoo(0);
    t.runFor(2.5f);
  }
  static void wheelSpinning(SceneShotTest& t) {
    wheel(t);
    t.at("Canvas/BonusWheel").get<BonusWheel>()->Spin();
    t.runFor(0.5f);
  }
  // At rest, the result announced before the window closes by itself.
  static void wheelResult(SceneShotTest& t) {
    wheelSpinning(t);
    t.runFor(5.5f);
  }

 protected:
  static constexpr int kLastZoo = 5;
  static constexpr int kGazelle = 0;  // in the first zoo

  void startScene(const char* name, float seconds) {
    e.loadScene(name);
    e.frame(0);
    runFor(seconds);
  }

  // How many distinct colours a coarse grid over the shot finds.
  static size_t colours(const Shot& shot) {
    std::set<uint32_t> seen;
    for (int y = 0; y < shot.height; y += 8)
      for (int x = 0; x < shot.width; x += 8) seen.insert(shot.at(x, y));
    return seen.size();
  }
};

TEST_P(SceneShotTest, IsDrawnWithItsKeyObjectsInPlace) {
  ASSERT_TRUE(opened) << "no offscreen window";
  GetParam().prepare(*this);
  const Shot full = shoot(GetParam().name);
  ASSERT_EQ(full.width, kWidth);
  ASSERT_EQ(full.height, kHeight);
  EXPECT_GT(colours(full), 60u) << "the picture is nearly blank";

  for (const char* path : GetParam().keyObjects) {
    SCOPED_TRACE(path);
    engine::Object& object = at(path);
    ASSERT_TRUE(object.activeInHierarchy());
    object.setActive(false);
    const Shot without = shoot(std::string(GetParam().name) + "-without", false);
    object.setActive(true);
    const engine::sdl::PixelRect box = screenBox(path);
    // A little room around the box for outlines and shadows.
    const float slack = 0.15f * std::max(box.w, box.h);
    int inside = 0, outside = 0;
    for (int y = 0; y < full.height; ++y)
      for (int x = 0; x < full.width; ++x) {
        if (full.at(x, y) == without.at(x, y)) continue;
        const bool in = x >= box.x - slack && x < box.right() + slack && y >= box.y - slack &&
                        y < box.bottom() + slack;
        ++(in ? inside : outside);
      }
    EXPECT_GT(inside, int(0.2f * box.w * box.h)) << "hardly drawn inside its box";
    EXPECT_LE(outside, inside / 20) << "drawn away from its box";
  }
}

// Pictures show in their own colours: the road's asphalt is drawn as painted, not darkened by
// the colour that stands in for a missing picture.
TEST_F(SdlTest, TheZooShowsItsPicturesInTheirOwnColours) {
  ASSERT_TRUE(opened);
  loadFirstZoo();
  scrollBoardToTheRoad();
  runFor(0.5f);
  const Shot shot = shoot("road", false);
  const engine::sdl::PixelRect road = screenBox("Canvas/Zoo/Board/Road");
  // Between the lane marks, in the upper lane (picture row 90 of 240).
  const uint32_t p = shot.at(int(road.x + road.w * 0.51f), int(road.y + road.h * 90 / 240));
  EXPECT_NEAR(int((p >> 16) & 0xff), 0x5B, 12);
  EXPECT_NEAR(int((p >> 8) & 0xff), 0x62, 12);
  EXPECT_NEAR(int(p & 0xff), 0x70, 12);
}

// A locked zoo shows on the map in shades of grey; an open one in its colours.
TEST_F(SceneShotTest, TheMapGreysOutTheLockedZoos) {
  ASSERT_TRUE(opened);
  map(*this);
  const std::vector<std::string> zoos = {"Canvas/Map/Zoo0", "Canvas/Map/Zoo1", "Canvas/Map/Zoo5"};
  // The buttons on the spots keep their colours whatever the state.
  for (const std::string& zoo : zoos) at(zoo + "/Button").setActive(false);
  const Shot shot = shoot("map-locked", false);
  // The largest spread between a pixel's channels within the middle of a zoo's round spot.
  auto mostColourful = [&](const std::string& zoo) {
    const engine::sdl::PixelRect box = screenBox(zoo);
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2, radius = 0.35f * box.w;
    int most = 0;
    for (int y = int(cy - radius); y < int(cy + radius); y += 2)
      for (int x = int(cx - radius); x < int(cx + radius); x += 2) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
        const uint32_t p = shot.at(x, y);
        const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        most = std::max(most, std::max({r, g, b}) - std::min({r, g, b}));
      }
    return most;
  };
  EXPECT_GT(mostColourful(zoos[0]), 100);
  EXPECT_LT(mostColourful(zoos[1]), 8);
  EXPECT_LT(mostColourful(zoos[2]), 8);
}

const ShotCase kCases[] = {
    {"splash", &SceneShotTest::splashLogo, {"Canvas/Logo"}},
    {"splash_picture", &SceneShotTest::splashPicture, {"Canvas/Splash/Picture/Logo"}},
    {"map", &SceneShotTest::map, {"Canvas/Map/Zoo0", "Canvas/Map/Zoo5/Button", "Canvas/Settings"}},
    {"settings", &SceneShotTest::settings, {"Canvas/SettingsWindow/Panel"}},
    {"finale", &SceneShotTest::finale, {"Canvas/Celebration/Title", "Canvas/Celebration/Burst"}},
    {"finale_summary", &SceneShotTest::finaleSummary, {"Canvas/Summary/Panel/NextSeason"}},
    {"second_season_map", &SceneShotTest::secondSeasonMap, {"Canvas/Season", "Canvas/Map/Zoo0"}},
    {"statistics", &SceneShotTest::statistics, {"Canvas/Statistics/Panel"}},
    {"statistics_arabic", &SceneShotTest::statisticsArabic, {"Canvas/Statistics/Panel"}},
    {"settings_arabic", &SceneShotTest::settingsArabic, {"Canvas/SettingsWindow/Panel"}},
    {"import_question", &SceneShotTest::importQuestion, {"Canvas/ImportDialog/Window"}},
    {"achievements", &SceneShotTest::achievements, {"Canvas/Achievements/Panel"}},
    {"achievements_arabic", &SceneShotTest::achievementsArabic, {"Canvas/Achievements/Panel"}},
    {"achievement_toast", &SceneShotTest::achievementToast, {"Canvas/AchievementToast/Plate"}},
    {"zoo_early", &SceneShotTest::zooEarly, {"Canvas/Header/Coin", "Canvas/Header/Settings"}},
    {"zoo_late", &SceneShotTest::zooLate, {"Canvas/Header/Money"}},
    {"upgrade", &SceneShotTest::upgrade, {"Canvas/UpgradeWindow/Panel"}},
    {"focus_ring", &SceneShotTest::focusRing, {"Canvas/UpgradeWindow/Panel/Upgrade/X1"}},
    {"large_text", &SceneShotTest::largeText, {"Canvas/UpgradeWindow/Panel"}},
    {"research", &SceneShotTest::research, {"Canvas/MainBuilding/Panel"}},
    {"research_arabic", &SceneShotTest::researchArabic, {"Canvas/MainBuilding/Panel"}},
    {"celebration", &SceneShotTest::celebration, {"Canvas/Celebration/Continue"}},
    {"new_zoo", &SceneShotTest::newZoo, {"Canvas/NewHabitat/Panel"}},
    {"pause", &SceneShotTest::pause, {"Canvas/Pause/Menu"}},
    {"pause_settings",
     &SceneShotTest::pauseSettings,
     {"Canvas/Pause/Settings/Notation", "Canvas/Pause/Settings/Language"}},
    {"welcome_back", &SceneShotTest::welcomeBack, {"Canvas/WelcomeBack/Panel"}},
    {"wheel", &SceneShotTest::wheel, {"Canvas/BonusWheel/Window/Panel"}},
    {"tutorial",
     &SceneShotTest::tutorial,
     {"Canvas/Tutorial/Boy/Head", "Canvas/Tutorial/Boy/Body", "Canvas/Tutorial/Boy/Bubble"}},
    {"wheel_spinning", &SceneShotTest::wheelSpinning, {"Canvas/BonusWheel/Window/Panel/Wheel"}},
    {"wheel_result", &SceneShotTest::wheelResult, {"Canvas/BonusWheel/Window/Panel/Result"}},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SceneShotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
