// Every action of the zoo answers with its own effect, and a burst of one effect is thinned.
#include <algorithm>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/defines_state.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "scenes/audio_view.h"
#include "windows/bonus_wheel.h"
#include "windows/welcome_back.h"
#include "windows_fixture.h"

namespace {

namespace synth = engine::synth;

class ActionSoundsTest : public WindowsTest {
 protected:
  ActionSoundsTest() {
    BuildAudioManager(e.sceneRoot());
    e.frame(kFrame);
    setLevel(0, kPenguin, 5);
    setMoney(0, 1, 9);
    loadFirstZoo(5);
  }
  // A park here is a tile whose layout type lies below TILE_CENTER; the first one is taken, and 0
  // if the layout has none.
  int parkTile() {
    const auto layout = Defines::ZooLayout(0);
    for (int t = 0; t < int(layout.size()); ++t)
      if (layout[t] < Defines::TILE_CENTER) return t;
    return 0;
  }
  std::vector<std::string>& heard() { return h.audio.effects; }

 public:
  // The actions are public because the table of cases takes their addresses through
  // ActionSoundsTest, which C++ forbids a derived test class for protected members.
  void tapPark() { tile(parkTile()).ClickOnTile(); }
  void tapBesideAWindow() { upgrade().ClickOutsideWindow(); }
  void buyALevel() {
    openHabitat(kPenguin);
    upgrade().UpgradeOutlet();
  }
  void build() {
    openHabitat(kZebra);
    upgrade().UpgradeOutlet();
  }
  void reachANewPicture() {
    openHabitat(kPenguin);
    // Changed first so that one purchase goes far enough to reach a new picture; the last effect
    // is then kFanfare, where buyALevel ends with kPurchase.
    upgrade().ChangeMultiplier(1);
    upgrade().UpgradeOutlet();
  }
  void buyResearch() { research().ClickOnButton(0); }
  void collectAStand() { game().GainUpgrade({0, 0}); }
  void collectTheWelcomeBack() {
    // The time has to be saved before the clock moves on, as the absence between the two is what
    // CheckWelcome looks for.
    game().wbScript->SaveTime();
    h.clock.advance(600);
    ASSERT_TRUE(game().wbScript->CheckWelcome(Defines::nbGainPerMinute));
    game().wbScript->CloseWindow();
  }
  void completeTheZoo() {
    // The constructor's money, 1 with exponent 9, is less than the new zoo's price of 10B, so the
    // purse is filled far beyond it.
    Defines::_nbTotalCoins = Numbers(1, 30, 2);
    research().UnlockNewOutlet();
  }
};

struct ActionCase {
  const char* name;
  void (ActionSoundsTest::*act)();
  std::string_view effect;
};

TEST_F(ActionSoundsTest, EachActionSoundsItsEffect) {
  const ActionCase cases[] = {
      {"a tap on a park", &ActionSoundsTest::tapPark, synth::kTap},
      {"a tap beside a window", &ActionSoundsTest::tapBesideAWindow, synth::kTap},
      {"a level bought", &ActionSoundsTest::buyALevel, synth::kPurchase},
      {"a habitat built", &ActionSoundsTest::build, synth::kBuild},
      {"a new picture stage", &ActionSoundsTest::reachANewPicture, synth::kFanfare},
      {"research bought", &ActionSoundsTest::buyResearch, synth::kPurchase},
      {"a stand collected", &ActionSoundsTest::collectAStand, synth::kCollect},
      {"the welcome-back payout", &ActionSoundsTest::collectTheWelcomeBack, synth::kCollect},
      {"a zoo completed", &ActionSoundsTest::completeTheZoo, synth::kFanfare},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    heard().clear();
    runFor(0.3f);
    (this->*c.act)();
    ASSERT_FALSE(heard().empty());
    // Only the last effect is compared, as opening a window on the way may sound as well.
    EXPECT_EQ(heard().back(), c.effect);
    if (celebration().bAnimation) celebration().CloseWindow();
  }
}

TEST_F(ActionSoundsTest, TheWheelTicksPastEachSegmentThenChimesItsResult) {
  BonusWheel& wheel = *at("Canvas/BonusWheel").get<BonusWheel>();
  wheel.OpenWindow();
  heard().clear();
  wheel.Spin();
  const float start = wheel._fWheelAngle;
  runFor(7);
  // The angle falls as the wheel turns, one segment every 18 degrees. The division drops the
  // remainder: 35 degrees begun just before a border pass two borders while 35 / 18 gives 1, hence
  // the one extra tick allowed below.
  const int borders = int((start - wheel._fWheelAngle) / 18);
  const auto ticks = std::count(heard().begin(), heard().end(), synth::kTick);
  // The fastest part of a spin passes borders more often than the burst limit allows.
  EXPECT_GT(ticks, borders / 2);
  EXPECT_LE(ticks, borders + 1);
  EXPECT_EQ(std::count(heard().begin(), heard().end(), synth::kRightPlace), 1);
}

TEST_F(ActionSoundsTest, ABurstOfOneEffectIsThinnedAndOthersStillPlay) {
  heard().clear();
  for (int i = 0; i < 20; ++i) tile(parkTile()).ClickOnTile();
  game().GainUpgrade({0, 0});
  // All 20 taps come without a frame between them, so only kBurstStarts of them sound. The limit
  // is kept per effect, so the collect after them is still heard.
  EXPECT_EQ(std::count(heard().begin(), heard().end(), synth::kTap), AudioManager::kBurstStarts);
  EXPECT_EQ(heard().back(), synth::kCollect);
  runFor(float(AudioManager::kBurstSeconds) + kFrame);
  tile(parkTile()).ClickOnTile();
  EXPECT_EQ(std::count(heard().begin(), heard().end(), synth::kTap),
            AudioManager::kBurstStarts + 1);
}

}  // namespace
