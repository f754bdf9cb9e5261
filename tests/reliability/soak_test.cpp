/*
 * Plays the game with random input for one or more game days, one engine frame per game second,
 * and checks that its state stays within bounds and its memory stops growing. The test saves a
 * starting game, loads it through GameRun and then loops: RandomPlayer acts every 7 seconds, and
 * CheckState looks over the live amounts, the saved data and the open windows every 60. Player and
 * checks share no data of their own; both work on the engine and on the static state in Defines. A
 * separate short test covers the bound on the effects that the silent audio remembers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include <sys/resource.h>

#include "app/state_dump.h"
#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/audio.h"
#include "engine/components.h"
#include "engine/object.h"
#include "reliability/game_run.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

namespace {

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;

// The peak is a high-water mark that never falls within a process, so two readings differ only if
// memory rose above the earlier peak. Linux reports it in kilobytes.
long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Game days to play: one in the test run, more through ZOO_SOAK_DAYS (scripts/soak.sh).
int SoakDays() {
  // Text that is no number reads as 0, so "abc", "0" and "-3" all give one day.
  const char* days = std::getenv("ZOO_SOAK_DAYS");
  return days ? std::max(1, std::atoi(days)) : 1;
}

// An inactive object ends the walk for its whole subtree, while a disabled button is only left out
// itself and its children are still visited.
void CollectButtons(engine::Object& o, std::vector<engine::Object*>& out) {
  if (!o.activeInHierarchy()) return;
  if (const auto* b = o.get<engine::Button>(); b && b->enabled) out.push_back(&o);
  for (const auto& child : o.children()) CollectButtons(*child, out);
}

// A player who does anything at random: taps buttons and the board, buys, opens and leaves
// windows, loses focus, pauses, goes to the map and to other zoos, and moves the clock.
class RandomPlayer {
 public:
  explicit RandomPlayer(GameRun& run) : run_(run), e_(run.h.engine) {}

  void act() {
    // Draws 0 to 11: four of the twelve tap a button, and 11 falls to the default.
    switch (pick(12)) {
      case 0:
      case 1:
      case 2:
      case 3:
        tapAButton();
        break;
      case 4:
        tap({uniform(0, 1080), uniform(0, 1920)});
        break;
      case 5:
        buy();
        break;
      case 6:
        e_.input().pressBack();
        break;
      case 7:
        e_.setFocus(false);
        // The frame between the two calls lets the engine run a step while unfocused; the pause
        // below does the same. These frames come on top of the ones the test loop counts.
        e_.frame(1);
        e_.setFocus(true);
        break;
      case 8:
        e_.setPaused(true);
        e_.frame(1);
        e_.setPaused(false);
        break;
      case 9:
        changeScene();
        break;
      case 10:
        // The clock may jump back by up to two hours as well as forward by up to six, so time
        // differences can be negative.
        run_.h.clock.advance(static_cast<int64_t>(uniform(-2 * 3600, 6 * 3600)));
        break;
      default:
        if (Game::instance) Game::instance->ClickForGain();
    }
  }

 private:
  // n must be at least 1, as an empty range is undefined; callers with a list return first when it
  // is empty.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  float uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
  }

  void tap(engine::Vec2 at) {
    e_.input().pointerDown(at);
    e_.input().pointerUp(at);
  }
  void tapAButton() {
    std::vector<engine::Object*> buttons;
    CollectButtons(e_.sceneRoot(), buttons);
    if (buttons.empty()) return;
    const engine::Vec3 p =
        buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))]->worldPosition();
    tap({p.x, p.y});
  }
  // Opens a habitat's window and presses its buy button, as a player saving up would.
  void buy() {
    if (!Game::instance) return;
    // The tile is drawn from the whole board, so it need not hold a habitat; the checks below then
    // find no active button to press.
    Game::instance->ClickOnTile(pick(Defines::TILES_PER_LEVEL));
    e_.frame(1);
    for (const char* path :
         {"Canvas/UpgradeWindow/Panel/Upgrade/Buy", "Canvas/UpgradeWindow/Panel/Restore/Buy"}) {
      const engine::Object* button = e_.find(path);
      if (button && button->activeInHierarchy()) {
        const engine::Vec3 p = button->worldPosition();
        tap({p.x, p.y});
      }
    }
  }
  void changeScene() {
    if (e_.sceneName() == "Game") {
      e_.loadScene("MainMenu");
      return;
    }
    std::vector<int> open;
    for (int z = 0; z < Defines::ZOO_COUNT; ++z)
      if (Defines::data.iUnlockedZoo[static_cast<size_t>(z)] > 0) open.push_back(z);
    if (open.empty()) return;
    const int zoo = open[static_cast<size_t>(pick(static_cast<int>(open.size())))];
    // The zoo and its layout are set before the scene loads. With zoos 0 and 2 unlocked, open is
    // {0, 2}, and a pick of 1 enters zoo 2.
    Defines::iActiveZoo = zoo;
    Defines::iTileType = Defines::ZooLayout(zoo);
    e_.loadScene("Game");
  }

  GameRun& run_;
  engine::Engine& e_;
  // A fixed seed repeats the same draws with the same standard library, which helps to reach a
  // failure again.
  std::mt19937 random_{20261223};
};

// NaN and infinity fail as well as negative mantissas; a negative exponent passes.
void ExpectSaneAmount(float mantissa, float exponent, const char* what) {
  EXPECT_TRUE(std::isfinite(mantissa) && mantissa >= 0 && std::isfinite(exponent))
      << what << " " << mantissa << "e" << exponent;
}

// What must hold at every moment of play.
void CheckState(const engine::Engine& e) {
  for (const Numbers* n : {&Defines::_nbTotalCoins, &Defines::nbGainPerMinute})
    ExpectSaneAmount(n->GetBaseVal(), static_cast<float>(n->GetExpVal()), "live amount");
  const GameData& d = Defines::data;
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    const auto zi = static_cast<size_t>(z);
    ExpectSaneAmount(d.fMoneyPerZoo[zi][0], d.fMoneyPerZoo[zi][1], "money");
    ExpectSaneAmount(d.fIncomePerZoo[zi][0], d.fIncomePerZoo[zi][1], "income");
    for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
      const auto ti = static_cast<size_t>(t);
      const int level = d.iZooData2[zi][ti], stage = d.iZooData[zi][ti];
      EXPECT_TRUE(level >= 0 && level <= Defines::MAX_LEVEL) << "level " << level;
      EXPECT_TRUE(stage >= 0 && stage <= 5) << "stage " << stage;
      // At level 0 the stage is only held to its range, not to the level.
      if (level > 0) {
        EXPECT_EQ(stage, ZooTile::GetSpriteByLevel(level)) << "zoo " << z << " tile " << t;
      }
      // Prices and earnings lie in one flat table, zoo after zoo: tile 3 of zoo 1 is row
      // TILES_PER_LEVEL + 3.
      const auto row = zi * Defines::TILES_PER_LEVEL + ti;
      ExpectSaneAmount(d.fUpgrades[row][0], d.fUpgrades[row][1], "price");
      ExpectSaneAmount(Defines::lvlData.fEarningsPerOutlet[row][0],
                       Defines::lvlData.fEarningsPerOutlet[row][1], "earning");
    }
    for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item) {
      const int research = d.iBonusLevels[zi][static_cast<size_t>(item)];
      EXPECT_TRUE(research >= 0 && research <= Defines::iMaxBonus[static_cast<size_t>(item)]);
    }
  }
  // Each window at most once, and the zoo's windows only in the zoo.
  const auto dump = nlohmann::json::parse(app::DumpState(e));
  std::set<std::string> seen;
  for (const auto& w : dump["windows"]) {
    // insert returns false in second when the name is already in the set, which marks a window
    // listed twice.
    EXPECT_TRUE(seen.insert(w.get<std::string>()).second) << dump.dump();
    if (e.sceneName() != "Game") {
      EXPECT_TRUE(w == "SettingsWindow" || w == "Statistics" || w == "Tutorial" ||
                  w == "Achievements")
          << dump.dump();
    }
  }
}

// Headless runs keep what the silent audio heard for tests; a long run keeps only the latest.
TEST(SoakTest, TheSilentAudioKeepsOnlyTheLatestEffects) {
  engine::SilentAudio audio;
  for (int i = 0; i < 10000; ++i) audio.playEffect("sfx_" + std::to_string(i));
  EXPECT_LE(audio.effects.size(), engine::SilentAudio::kKeptEffects);
  EXPECT_EQ(audio.effects.back(), "sfx_9999");
}

TEST(SoakTest, DaysOfRandomPlayKeepTheGameSaneAndItsMemoryFlat) {
  engine::TempDir dir;
  SaveStartingGame(dir.path(), 10, 6);
  GameRun run(dir.path());
  ASSERT_TRUE(run.reachMap());
  RandomPlayer player(run);
  long peakAfterDayOne = 0;
  const int days = SoakDays();
  for (int second = 0; second < days * kDay; ++second) {
    if (second % 7 == 0) player.act();
    run.h.engine.frame(1);
    if (second % kMinute != 0) continue;
    CheckState(run.h.engine);
    // EXPECT failures don't end a test, so the loop stops here at the first bad check. A failure
    // at second 600 arose after the check at 540.
    if (::testing::Test::HasFailure()) FAIL() << "at game second " << second;
    // This is second 86340, the last check of day one; a second that is no multiple of 60 would
    // never get past the continue above.
    if (second == kDay - kMinute) peakAfterDayOne = PeakMemoryKb();
  }
  RecordProperty("final_state", app::DumpState(run.h.engine));
  RecordProperty("peak_memory_kb_day_1", std::to_string(peakAfterDayOne));
  RecordProperty("peak_memory_kb_end", std::to_string(PeakMemoryKb()));
  // In a one-day run the first reading comes a minute before the end, too close to compare.
  if (days > 1) {
    EXPECT_LT(PeakMemoryKb() - peakAfterDayOne, 1024) << "KB more after day " << days;
  }
}

}  // namespace
