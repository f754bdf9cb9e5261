/*
 * Plays whole games through app::RunHeadless and compares the JSON state dumps that the scripts
 * ask for. Each play() is a separate start that shares only the data directory with the one
 * before, so what carries over must have been saved. Between starts, withSaves() loads the saved
 * game, lets the test inspect or change it, and writes it back, which replaces hours of earning.
 * The order of the calls in a test is therefore part of its scenario.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/options.h"
#include "app/script.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/headless.h"

namespace {

using nlohmann::json;

// Plays the shipped scripts through the headless program, one start of the game per script,
// over one data directory, and checks the state dumps they print.
class EndToEnd : public ::testing::Test {
 protected:
  // Defines is global, so the storage pointers are cleared for whichever test comes next, even
  // when this one ended early.
  ~EndToEnd() override { Defines::UseStorage(nullptr, nullptr, nullptr); }

  static engine::AppInfo Info() {
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    return info;
  }

  // Runs the script; returns its dumps.
  std::vector<json> play(const std::string& name) { return play(name, dir.path()); }
  std::vector<json> play(const std::string& name, const std::filesystem::path& data) {
    // The shipped scripts, which the browser and Windows tests play too, and the scenarios that
    // only this test plays so far.
    const std::string shipped = ZOO_SOURCE_DIR "/tests/app/scripts/" + name;
    const std::string file =
        std::filesystem::exists(shipped) ? shipped : ZOO_SOURCE_DIR "/tests/app/scenarios/" + name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptError error;
    const auto script = app::ParseScript(text.str(), error);
    // A script that does not parse is reported with its file and line, and the empty result then
    // stops the caller at its size assertion.
    EXPECT_TRUE(script) << file << ":" << error.line << ": " << error.message;
    if (!script) return {};
    app::Options options;
    options.headless = true;
    options.script = file;
    std::ostringstream out, err;
    // The game state is global and would survive from the previous run; after the reset, this
    // start knows only what it reads from the data directory.
    Defines::ResetToFirstUse();
    EXPECT_EQ(app::RunHeadless(options, data, Info(), *script, out, err), 0) << err.str();
    std::vector<json> dumps;
    std::istringstream lines(out.str());
    // The output can hold other lines too; a dump is recognised by its opening brace and takes
    // exactly one line.
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.front() == '{') dumps.push_back(json::parse(line));
    return dumps;
  }

  // Works on the saved game between two starts, as a later start would see it.
  template <typename F>
  void withSaves(const F& change) {
    engine::Headless h(dir.path(), Info());
    h.log.setEcho(false);
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    Defines::LoadData();
    Defines::LoadGameData();
    change(h);
    Defines::SaveData();
    Defines::SaveGameData();
    Defines::UseStorage(nullptr, nullptr, nullptr);
  }

  static std::string read(const std::filesystem::path& file) {
    // Binary mode, so that line ending conversion cannot hide or create a difference in the byte
    // comparison.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static bool hasWindow(const json& dump, const std::string& name) {
    for (const auto& w : dump["windows"])
      if (w == name) return true;
    return false;
  }

  // The fixture is built anew for each test, so the directory is shared by the starts within one
  // test but not between tests.
  engine::TempDir dir;
};

TEST_F(EndToEnd, AFreshInstallPlaysFromTheSplashToTheSecondZooAndIsPaidForTimeAway) {
  const std::vector<json> first = play("fresh_install.txt");
  // An assertion, not an expectation, because the indexing below needs all seven dumps.
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[0]["scene"], "Splash");
  EXPECT_EQ(first[1]["scene"], "MainMenu");
  EXPECT_EQ(first[1]["zoos"], json({1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(first[2]["scene"], "Game");
  EXPECT_EQ(first[2]["zoo"], 0);
  // Tile 5 is the habitat followed through these tests: level 0 here, 1 after the tutorial
  // purchase, 11 after the growth script.
  EXPECT_EQ(first[2]["levels"][5], 0);
  EXPECT_TRUE(hasWindow(first[3], "UpgradeWindow"));
  EXPECT_EQ(first[4]["levels"][5], 1);
  EXPECT_EQ(first[4]["stages"][5], 1);
  EXPECT_TRUE(hasWindow(first[4], "Celebration"));
  EXPECT_EQ(first[5]["research"][0], 1);
  EXPECT_TRUE(hasWindow(first[5], "MainBuilding"));
  EXPECT_EQ(first[6]["windows"], json::array());
  EXPECT_EQ(first[6]["money"], first[5]["money"]) << "the tutorial's tap pays nothing";

  // A look at the saved files between the starts: both tutorials are marked as done, so the next
  // start must not repeat them.
  withSaves([](engine::Headless& h) {
    EXPECT_EQ(h.prefs.getInt(PrefKeys::MAP_TUTORIAL, 0), 1);
    EXPECT_EQ(h.prefs.getInt(PrefKeys::TUTORIAL, 0), 1);
    EXPECT_EQ(Defines::data.iZooData2[0][5], 1) << "the quit kept the game";
    // A long play compressed: zoo 0 has saved up enough to complete it.
    Defines::data.fMoneyPerZoo[0] = {50, 9};
  });

  const std::vector<json> second = play("grow_zoo.txt");
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second[0]["scene"], "MainMenu");
  EXPECT_EQ(second[1]["scene"], "Game");
  EXPECT_EQ(second[1]["windows"], json::array()) << "no tutorial step and no offer";
  EXPECT_EQ(second[2]["levels"][9], 1);
  // Level 11 has passed the first tier above 0, which is why the picture stage goes from 1 to 2.
  EXPECT_EQ(second[2]["levels"][5], 11);
  EXPECT_EQ(second[2]["stages"][5], 2);
  EXPECT_EQ(second[3]["research"][0], 2);
  // 2 stands for a completed zoo, 1 for an open one and 0 for a locked one: completing zoo 0
  // opened zoo 1.
  EXPECT_EQ(second[4]["zoos"], json({2, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(hasWindow(second[4], "NewHabitat"));
  EXPECT_EQ(second[5]["scene"], "Game");
  EXPECT_EQ(second[5]["zoo"], 1);
  // The new zoo starts with its 14 tiles at level 0, while zoo 0 keeps its own levels.
  EXPECT_EQ(second[5]["levels"], json(std::vector<int>(14, 0)));
  EXPECT_EQ(second[6]["scene"], "MainMenu");
  EXPECT_EQ(second[7]["zoo"], 1);
  EXPECT_EQ(second[7]["income"], "132");
  EXPECT_TRUE(hasWindow(second[7], "WelcomeBack"));
  EXPECT_EQ(second[7]["levels"][5], 1);
  EXPECT_EQ(second[7]["money"], "400");
  // 400 + 30 x 132 = 4360, shown as 4.36K.
  EXPECT_EQ(second[8]["money"], "4.36K") << "collecting pays half an hour of 132 a minute";
  EXPECT_FALSE(hasWindow(second[8], "WelcomeBack"));
}

// The records a first season leaves are byte for byte those recorded before seasons existed.
TEST_F(EndToEnd, AGrownZooLeavesTheRecordsAsRecorded) {
  play("fresh_install.txt");
  withSaves([](engine::Headless&) { Defines::data.fMoneyPerZoo[0] = {50, 9}; });
  play("grow_zoo.txt");
  for (const char* name : {"save.gd", "save2.gd", "stats.gd"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read(dir.path() / name),
              read(std::filesystem::path(ZOO_SOURCE_DIR "/tests/app/goldens/grown_zoo") / name));
  }
}

// The last zoo completed with its money seeded: the finale, then the second season from a new
// install, with the stars of the first.
TEST_F(EndToEnd, ASeasonPlayedToItsFinaleLeadsIntoTheNextWithItsStars) {
  play("fresh_install.txt");
  withSaves([](engine::Headless&) {
    // Five zoos completed and the last one open, so that a single completion ends the season.
    Defines::data.iUnlockedZoo = {2, 2, 2, 2, 2, 1};
    Defines::data.fMoneyPerZoo[5] = {999, 18};
  });
  const std::vector<json> dumps = play("next_season.txt");
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_EQ(dumps[0]["scene"], "Finale");
  EXPECT_EQ(dumps[0]["season"], 1);
  EXPECT_EQ(dumps[0]["zoos"], json({2, 2, 2, 2, 2, 2}));
  EXPECT_TRUE(hasWindow(dumps[1], "Summary"));
  EXPECT_EQ(dumps[2]["scene"], "MainMenu");
  EXPECT_EQ(dumps[2]["season"], 2);
  // The new season starts over with only the first zoo open and 500 coins; stars and achievements
  // are what it keeps.
  EXPECT_EQ(dumps[2]["zoos"], json({1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dumps[2]["money"], "500");
  // The season earned far below 10^12: its stars are its achievements, one each.
  const size_t achievements = dumps[0]["achievements"].size();
  EXPECT_EQ(achievements, 3u) << dumps[0]["achievements"];
  EXPECT_EQ(dumps[2]["stars"], 3);
  const json& second = dumps[2]["achievements"];
  // The achievement for the second season must appear after the change and not before it, so it
  // cannot count towards the three stars.
  EXPECT_NE(std::find(second.begin(), second.end(), "season_2"), second.end()) << second;
  EXPECT_EQ(std::find(dumps[0]["achievements"].begin(), dumps[0]["achievements"].end(), "season_2"),
            dumps[0]["achievements"].end());
  EXPECT_EQ(dumps[3]["scene"], "Game");
  EXPECT_EQ(dumps[3]["levels"], json(std::vector<int>(14, 0))) << "nothing built";
  EXPECT_EQ(dumps[3]["windows"], json::array()) << "no tutorial again";

  // Cut off, not rounded: rounding would show 38.
  EXPECT_EQ(dumps[4]["income"], "37") << "37.95, shown whole";
  EXPECT_EQ(dumps[4]["tap_gain"], "1");
}

// Follows the keyboard focus by the path of the focused object. The sequence matters: opening a
// window moves the focus into it, and closing must return it to the tile that opened it.
TEST_F(EndToEnd, AFirstStartPlaysByKeysAloneThroughTheTutorialToTheFirstPurchase) {
  const std::vector<json> d = play("keys_only.txt");
  ASSERT_EQ(d.size(), 10u);
  EXPECT_TRUE(hasWindow(d[0], "UpgradeWindow"));
  EXPECT_EQ(d[1]["focus"], "Canvas/Celebration/Continue");
  EXPECT_EQ(d[1]["levels"][5], 1);
  EXPECT_EQ(d[2]["focus"], "Canvas/MainBuilding/Panel/Close");
  EXPECT_EQ(d[2]["research"][0], 1);
  EXPECT_EQ(d[3]["windows"], json::array());
  EXPECT_EQ(d[4]["focus"], "Canvas/Zoo/Board/Tile05");
  EXPECT_EQ(d[5]["focus"], "Canvas/UpgradeWindow/Panel/Close") << "a window takes the focus";
  EXPECT_EQ(d[6]["focus"], "Canvas/UpgradeWindow/Panel/Upgrade/Buy");
  // The tutorial bought level 1, so one more purchase gives 2.
  EXPECT_EQ(d[7]["levels"][5], 2) << "Space bought a level";
  EXPECT_EQ(d[8]["windows"], json::array());
  EXPECT_EQ(d[8]["focus"], "Canvas/Zoo/Board/Tile05") << "closing gives the focus back";
  EXPECT_TRUE(hasWindow(d[9], "Pause")) << "Escape stays the back key";
}

TEST_F(EndToEnd, AGameExportedAsACodeImportsIntoAFreshInstallAsItWas) {
  play("fresh_install.txt");
  withSaves([](engine::Headless&) { Defines::data.fMoneyPerZoo[0] = {50, 9}; });
  play("grow_zoo.txt");
  const std::vector<json> exported = play("export_save.txt");
  ASSERT_EQ(exported.size(), 2u);

  // A second, empty data directory. Only the exported code is copied over, so whatever matches
  // afterwards came out of that code.
  engine::TempDir fresh;
  std::filesystem::copy_file(dir.path() / "zoo-save.txt", fresh.path() / "zoo-save.txt");
  const std::vector<json> imported = play("import_save.txt", fresh.path());
  ASSERT_EQ(imported.size(), 2u);
  // The whole dumps are compared, so a field that the export loses shows up without being listed
  // here.
  EXPECT_EQ(imported[0], exported[0]) << "the map";
  EXPECT_EQ(imported[1], exported[1]) << "the zoo";
  EXPECT_EQ(imported[1]["levels"][5], 11) << "a grown zoo, not a fresh one";
  // The import writes a copy of the game it replaces, even over a fresh install.
  EXPECT_TRUE(std::filesystem::exists(fresh.path() / "zoo-save-before-import.txt"));
}

}  // namespace
