#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "app/script_runner.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/as_player.h"
#include "engine/folder_lock.h"
#include "engine/headless.h"
#include "engine/utf8_path.h"
#include "portable.h"

namespace {

namespace fs = std::filesystem;

// The first steps of a new game as a script plays them: the map loads the saves, the tutorial
// builds the penguin habitat, the celebration is closed, and the main building's step waits.
constexpr const char* kFirstHabitat =
    "scene MainMenu\n"
    "scene Game\n"
    "click Tutorial/Press\n"
    "click Tutorial/Press\n"
    "click Tutorial/Press\n"
    "wait 1\n"
    "click Celebration/Continue\n";

// Runs the program headless over one data folder, each run from the shared state of a new
// process.
class ScriptRun : public ::testing::Test {
 protected:
  struct Result {
    int status;
    std::string out, err;
  };

  Result play(const std::string& script) {
    const fs::path file = scratch.path() / "play.txt";
    std::ofstream(file) << script;
    Defines::ResetToFirstUse();
    std::ostringstream out, err;
    const int status =
        app::RunApp({"--headless", "--script", engine::Utf8Of(file), "--data-dir",
                     engine::Utf8Of(data.path()), "--assets", ZOO_SOURCE_DIR "/assets"},
                    out, err);
    Defines::UseStorage(nullptr, nullptr, nullptr);
    return {status, out.str(), err.str()};
  }
  // The dump lines of a run's output.
  static std::vector<nlohmann::json> dumps(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::optional<std::string> saved(const char* name) {
    std::ifstream in(data.path() / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string scriptPath() const { return engine::Utf8Of(scratch.path() / "play.txt"); }

  engine::TempDir data, scratch;
};

TEST_F(ScriptRun, TheDumpListsOnlyTheWindowsThatAreOpen) {
  const Result r = play(std::string("scene MainMenu\ndump\n") + kFirstHabitat +
                        "dump\n"
                        "click Tutorial/Press\n"
                        "dump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto d = dumps(r.out);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["scene"], "MainMenu");
  EXPECT_EQ(d[0]["windows"], nlohmann::json::array());
  EXPECT_EQ(d[1]["windows"], nlohmann::json::array());
  EXPECT_EQ(d[1]["levels"][5], 1);
  EXPECT_EQ(d[1]["stages"][5], 1);
  EXPECT_EQ(d[1]["income"], "33");
  EXPECT_EQ(d[1]["prices"][5], "110");
  EXPECT_EQ(d[1]["tap_gain"], "1");
  EXPECT_EQ(d[2]["windows"], nlohmann::json::array({"MainBuilding"}));
}

// On the map the dump gives the amounts the active zoo was saved with, which the zoo opens with.
TEST_F(ScriptRun, TheMapDumpsTheSavedMoneyAndIncome) {
  ASSERT_EQ(play(std::string(kFirstHabitat) + "scene MainMenu\ndump\nscene Game\ndump\n").status,
            0);
  const auto d = dumps(play("scene MainMenu\ndump\nscene Game\ndump\n").out);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["scene"], "MainMenu");
  EXPECT_EQ(d[0]["money"], d[1]["money"]);
  EXPECT_EQ(d[0]["income"], "33");
  EXPECT_EQ(d[1]["income"], "33");
  EXPECT_NE(d[0]["money"], "500") << "the habitat's price was paid";
}

// `where` names the point a click would tap, and taps nothing: the tap at that point does what
// the click does.
TEST_F(ScriptRun, WhereGivesThePointAClickTapsWithoutTapping) {
  const Result r = play("scene MainMenu\nwait 1\nwhere Map/Zoo0/Button\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream line(r.out.substr(0, r.out.find('\n')));
  std::string word, path;
  double x = 0, y = 0;
  line >> word >> path >> x >> y;
  ASSERT_EQ(word, "where");
  EXPECT_EQ(dumps(r.out).at(0)["scene"], "MainMenu");
  std::ostringstream tap;
  tap << "scene MainMenu\nwait 1\ntap " << x << " " << y << "\nframes 1\ndump\n";
  EXPECT_EQ(dumps(play(tap.str()).out).at(0)["scene"], "Game");
}

// A second copy on a folder that another copy plays on says so and ends at once, writing
// nothing; once the other copy has ended, the folder is free again.
TEST_F(ScriptRun, ASecondCopyOnTheSameFolderRefusesToStartAndWritesNothing) {
  {
    const engine::FolderLock otherCopy(data.path());
    ASSERT_TRUE(otherCopy.held());
    const Result r = play(std::string(kFirstHabitat) + "quit\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("already running with the data folder " + engine::Utf8Of(data.path())),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(saved("save.gd") || saved("save2.gd") || saved("prefs.json"));
  }
  const Result r = play(std::string(kFirstHabitat) + "quit\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(saved("save.gd"));
}

// The names in the data folder with what each holds.
std::map<std::string, std::string> FolderContent(const fs::path& folder) {
  std::map<std::string, std::string> content;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    content[engine::Utf8Of(entry.path().filename())] = {std::istreambuf_iterator<char>(in), {}};
  }
  return content;
}

// Only a read-only folder without a lock file is played on without the lock, and then nothing
// is written there (a temporary file a killed copy left stays too); a lock file that cannot be
// used where it cannot be replaced stops the start, saying what to do.
TEST_F(ScriptRun, AReadOnlyFolderIsPlayedWritingNothingAndAnUnusableLockThereStopsTheStart) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps no POSIX modes on folders";
#endif
  ASSERT_EQ(play(std::string(kFirstHabitat) + "quit\n").status, 0);
  fs::remove(data.path() / engine::FolderLock::kFileName);
  std::ofstream(data.path() / "save.gd.tmp-abcdefgh") << "a killed copy's";
  const auto before = FolderContent(data.path());
  const auto readOnly = [this](bool on) {
    fs::permissions(data.path(),
                    on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
  };
  EXPECT_EXIT(
      RunAsPlayer(
          {data.path(), scratch.path()},
          [&] {
            readOnly(true);
            const Result r = play("scene MainMenu\nscene Game\nwait 2\nquit\n");
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.err.find("is read-only, so nothing will be saved"), std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("No such file"), std::string::npos) << r.err;
            EXPECT_EQ(FolderContent(data.path()), before);

            readOnly(false);
            fs::create_symlink("gone", data.path() / "zoo.lock");
            readOnly(true);
            const Result refused = play("quit\n");
            EXPECT_EQ(refused.status, 1);
            EXPECT_NE(refused.err.find("zoo.lock cannot be used (it is a link)"), std::string::npos)
                << refused.err;
            EXPECT_NE(refused.err.find("--data-dir"), std::string::npos);
            readOnly(false);
          }),
      ::testing::ExitedWithCode(0), "");
}

// A saved file that is there but cannot be read stops the start with a message that names it:
// a new game would otherwise be saved over the player's. Nothing is written or moved.
TEST_F(ScriptRun, AnUnreadableSaveStopsTheStartAndChangesNothing) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a link that leads nowhere", "save.gd",
       [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
       "which does not exist"},
      {"a link loop", "save2.gd", [](const fs::path& p) { fs::create_symlink(p, p); },
       "symbolic links"},
      {"no permission", "save.gd",
       [](const fs::path& p) {
         std::ofstream(p) << "{}";
         fs::permissions(p, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool byMode = std::string(c.reason) == "Permission denied";
    if (*(byMode ? portable::ModesIgnoredBecause() : portable::LinksMissingBecause())) continue;
    fs::remove_all(data.path());
    fs::create_directories(data.path());
    c.make(data.path() / c.file);
    std::ofstream(data.path() / "prefs.json") << R"({"tutorial":1})";

    const Result r = play(std::string(kFirstHabitat) + "quit\n");

    EXPECT_EQ(r.status, 1);
    const std::string path = engine::Utf8Of(data.path() / c.file);
    EXPECT_NE(r.err.find("The saved game cannot be read: " + path + " ("), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(saved("prefs.json"), R"({"tutorial":1})");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(data.path()))
      left.insert(engine::Utf8Of(entry.path().filename()));
    EXPECT_EQ(left, (std::set<std::string>{c.file, "prefs.json", "zoo.lock"}));
  }
}

struct FailingLine {
  std::string line;
  std::string message;
};

class ScriptErrors : public ScriptRun, public ::testing::WithParamInterface<FailingLine> {};

// A script that fails stops at its line with a clear message and status 2, and the saves are
// those from before it began, whatever it bought before the failing line.
TEST_P(ScriptErrors, StopAtTheLineAndLeaveTheSavesAsTheyWere) {
  const Result first = play(std::string(kFirstHabitat) + "quit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const auto game = saved("save.gd");
  const auto levels = saved("save2.gd");
  const auto statistics = saved("stats.gd");
  const auto achievements = saved("achievements.gd");
  ASSERT_TRUE(game && levels && statistics && achievements);

  // The main building's tutorial step buys the first research item, then the line fails.
  const Result r = play(
      "scene MainMenu\n"
      "scene Game\n"
      "click Tutorial/Press\n"
      "click Tutorial/Press\n" +
      GetParam().line + "\n");

  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.find(scriptPath() + ":5: " + GetParam().message), 0u) << r.err;
  EXPECT_EQ(saved("save.gd"), game);
  EXPECT_EQ(saved("save2.gd"), levels);
  EXPECT_EQ(saved("stats.gd"), statistics);
  EXPECT_EQ(saved("achievements.gd"), achievements) << "the research bought earns nothing";
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptErrors,
                         ::testing::Values(FailingLine{"click NoSuchThing",
                                                       "no object at path 'NoSuchThing'"},
                                           FailingLine{"click Shadow", "path 'Shadow' names"},
                                           FailingLine{"click UpgradeWindow/Panel/Close", "object"},
                                           FailingLine{"where Nowhere", "no object at path"},
                                           // The research window is open over the board.
                                           FailingLine{"click Tile05",
                                                       "'Tile05' is covered by "
                                                       "'Canvas/MainBuilding/Panel'; nothing was "
                                                       "tapped"},
                                           FailingLine{"scene Moon", "unknown scene 'Moon'"},
                                           FailingLine{"frames many", "bad frame count"},
                                           FailingLine{"dance", "unknown command 'dance'"},
                                           FailingLine{"screenshot x.png", "screenshots need"},
                                           FailingLine{"play", "play needs the window"}),
                         [](const ::testing::TestParamInfo<FailingLine>& info) {
                           std::string name;
                           for (char c : info.param.line)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// A failed script puts back the files it read and removes those that were missing, but never
// touches a file it could not read: its content is unknown, and it may be the only saved game.
TEST(ScriptRestore, PutsBackOnlyWhatItReadAndDeletesNoFileItCouldNotRead) {
  engine::TempDir dir;
  engine::Headless h(dir.path());
  const auto put = [&](const char* name, const char* text) { h.files.write(name, text); };
  put("/save.gd", "unreadable for now");
  put("/save2.gd", "levels");
  h.files.injectFault(engine::FileFault::ReadFails, 1);  // the first read: save.gd
  app::ScriptError error;
  const auto script = app::ParseScript("clock 1\nclick NoSuchThing\n", error);
  ASSERT_TRUE(script);
  std::ostringstream out;
  app::ScriptHost host{h.engine,
                       out,
                       [&](double) {
                         put("/save.gd", "the game's own save");
                         put("/save2.gd", "changed");
                         put("/prefs.json", "new");
                       },
                       nullptr,
                       nullptr,
                       nullptr};

  EXPECT_FALSE(app::RunScript(*script, host, error));

  EXPECT_EQ(h.files.read("/save.gd"), "the game's own save");
  EXPECT_EQ(h.files.read("/save2.gd"), "levels");
  EXPECT_FALSE(h.files.exists("/prefs.json"));
}

}  // namespace
