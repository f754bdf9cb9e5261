// The longest steps of a tour a player could make through the whole game, stepped and drawn as
// the window's loop does (paced, pictures painted ahead) in an offscreen window of 540 x 960 or
// 1080 x 1920 pixels with the software renderer: the start and the splash, the map, every zoo
// with each of its windows (a habitat's upgrade window with a celebration in the first zoo, the
// research window with its tabs, the lucky wheel, the pause window with its pages), then a
// switch to each language in turn (Arabic first shown among them) and back to the map, and the
// busiest zoo's windows in it. Counters: the longest step's milliseconds of CPU (of the thread
// that steps) and how many steps took over 16 ms; the label names the five longest steps and
// what was happening.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "busiest_zoo.h"
#include "paced_loop.h"

namespace {

constexpr const char* kLanguages[] = {"Deutsch",  "Français", "Español", "Português",
                                      "Italiano", "Русский",  "العربية", "English"};

struct Step {
  double ms;
  std::string what;
};

class Tour {
 public:
  Tour(engine::Engine& e, engine::sdl::Window& window)
      : e_(e), loop_{e, engine::sdl::PacedDrawing(window)} {}

  // Runs the steps of the given seconds, noting each under what is happening.
  void wait(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) steps_.push_back({loop_.stepMs(), doing_});
  }
  // Taps the object at path, then waits; false (with the path noted) when it is not shown.
  bool tap(const std::string& path, const std::string& what, double seconds = 0.6) {
    doing_ = what;
    if (!Tap(e_, ("Canvas/" + path).c_str())) {
      missing_ = path + ", for " + what;
      return false;
    }
    wait(seconds);
    return true;
  }
  void doing(const std::string& what) { doing_ = what; }
  const std::string& missing() const { return missing_; }
  std::vector<Step>& steps() { return steps_; }
  engine::Engine& engine() { return e_; }

 private:
  engine::Engine& e_;
  PacedLoop loop_;
  std::vector<Step> steps_;
  std::string doing_ = "the start";
  std::string missing_;
};

// The first habitat tile of a zoo's layout.
std::string HabitatTile(int zoo) {
  const auto layout = Defines::ZooLayout(zoo);
  for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t)
    if (layout[t] >= Defines::TILE_OUTLET)
      return (t < 10 ? "Zoo/Board/Tile0" : "Zoo/Board/Tile1") + std::to_string(t % 10);
  return "Zoo/Board/Tile05";
}

// A zoo's windows, entered from the map and left back to it.
bool VisitZoo(Tour& t, int zoo, const std::string& in) {
  const std::string z = "zoo " + std::to_string(zoo) + in;
  bool ok = t.tap("Map/Zoo" + std::to_string(zoo) + "/Button", "entering " + z, 1.5);
  // The first zoo starts with its tutorial, whose steps open a habitat's upgrade
  // window and build it, which brings the celebration.
  if (ok && zoo == 0)
    ok = t.tap("Tutorial/Press", "the tutorial's welcome in " + z) &&
         t.tap("Tutorial/Press", "the tutorial's upgrade window in " + z) &&
         t.tap("Tutorial/Press", "the celebration of the tutorial's building in " + z, 2) &&
         t.tap("Celebration/Continue", "closing the celebration in " + z);
  else
    ok = ok && t.tap(HabitatTile(zoo), "the upgrade window of " + z) &&
         t.tap("UpgradeWindow/Panel/Close", "closing the upgrade window of " + z);
  ok = ok && t.tap("Zoo/Board/Tile07/Center/Building", "the research window of " + z);
  for (int tab = 1; ok && tab < 4; ++tab)
    ok = t.tap("MainBuilding/Panel/Tab" + std::to_string(tab),
               "research tab " + std::to_string(tab) + " of " + z);
  return ok && t.tap("MainBuilding/Panel/Close", "closing the research window of " + z) &&
         t.tap("BonusWheel/Button", "the lucky wheel of " + z) &&
         t.tap("BonusWheel/Window/Panel/Close", "closing the lucky wheel of " + z) &&
         t.tap("Header/Settings", "the pause window of " + z) &&
         t.tap("Pause/Menu/About", "the about page of " + z) &&
         t.tap("Pause/About/Back", "back to the pause menu of " + z) &&
         t.tap("Pause/Menu/Settings", "the settings page of " + z) &&
         t.tap("Pause/Settings/Statistics", "the statistics page of " + z) &&
         t.tap("Statistics/Panel/Back", "back to the settings page of " + z) &&
         t.tap("Pause/Settings/Back", "back to the pause menu of " + z) &&
         t.tap("Pause/Menu/ToMenu", "the map after " + z, 2);
}

// From the busiest zoo's settings page, and back to the map.
bool SwitchLanguage(Tour& t, const std::string& to) {
  return t.tap("Map/Zoo" + std::to_string(BusiestZoo::kZoo) + "/Button",
               "entering the busiest zoo to switch to " + to, 1.5) &&
         t.tap("Header/Settings", "the pause window, to switch to " + to) &&
         t.tap("Pause/Menu/Settings", "the settings page, to switch to " + to) &&
         t.tap("Pause/Settings/Language", "switching to " + to) &&
         t.tap("Pause/Settings/Back", "the pause menu in " + to) &&
         t.tap("Pause/Menu/ToMenu", "the map after switching to " + to, 2);
}

bool Play(Tour& t) {
  t.wait(0.1);
  t.doing("the splash");
  while (t.engine().sceneName() == "Splash") t.wait(1 / 60.0);
  t.doing("the map's first seconds");
  t.wait(2);
  if (!t.tap("Settings", "the map's settings window") ||
      !t.tap("SettingsWindow/Panel/Close", "closing the map's settings window"))
    return false;
  for (int zoo = 0; zoo < BusiestZoo::kZoo + 1; ++zoo)
    if (!VisitZoo(t, zoo, "")) return false;
  for (const char* language : kLanguages)
    if (!SwitchLanguage(t, language) ||
        !VisitZoo(t, BusiestZoo::kZoo, std::string(" in ") + language))
      return false;
  return true;
}

void BM_Tour(benchmark::State& state) {
  engine::TempDir data;
  {
    BusiestZoo zoo;
    // Money enough in the first zoo to build a habitat and buy it to a new picture.
    Defines::data.fMoneyPerZoo[0] = {1, 30};
    zoo.SaveTo(data.path());
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::vector<Step> longest;
  for (auto _ : state) {
    Defines::ResetToFirstUse();
    TextManager::ResetForTests();
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    engine::TempDir run;
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
      std::filesystem::copy_file(file.path(), run.path() / file.path().filename());
    engine::Headless h(run.path(), info);
    h.log.setEcho(false);
    h.prefs.setString(PrefKeys::LANGUAGE, "en");
    engine::sdl::Window window;
    engine::sdl::WindowOptions options;
    options.width = int(state.range(0));
    options.height = int(state.range(1));
    options.vsync = false;
    if (!window.open(options, h.engine)) {
      state.SkipWithError("no offscreen window");
      return;
    }
    app::StartGame(h.engine);
    Tour tour(h.engine, window);
    const bool done = Play(tour);
    Defines::UseStorage(nullptr, nullptr, nullptr);
    if (!done) {
      state.SkipWithError(("the tour found no shown " + tour.missing()).c_str());
      return;
    }
    longest = std::move(tour.steps());
  }
  std::sort(longest.begin(), longest.end(),
            [](const Step& a, const Step& b) { return a.ms > b.ms; });
  state.counters["longest_ms"] = longest.empty() ? 0 : longest[0].ms;
  state.counters["over_16ms"] = double(
      std::count_if(longest.begin(), longest.end(), [](const Step& s) { return s.ms > 16; }));
  std::string label;
  for (size_t i = 0; i < std::min<size_t>(5, longest.size()); ++i) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f ms ", longest[i].ms);
    label += (i ? "; " : "") + std::string(ms) + longest[i].what;
  }
  state.SetLabel(label);
}
BENCHMARK(BM_Tour)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace
