/*
 * Drives the achievements through the events reported to the tally and checks what is earned,
 * when, and what survives a restart. The state is static and shared: a test writes the game data
 * or a tally record and fires an event, and the achievements compare their progress with the
 * table's targets. A clock must be set first, as an achievement is stored with the date it was
 * earned. The main test walks the table with a pair of steps per kind; the others cover toasts,
 * loading and damaged files.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "core/achievements.h"
#include "core/saves_fixture.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/clock.h"

namespace {

using namespace core;
using achievements::Kind;

class AchievementsTest : public SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    Achievements::UseClock(&clock);
  }

  bool Earned(const char* id) { return Achievements::IsEarned(achievements::IndexOf(id)); }

  engine::ManualClock clock{{2026, 5, 17, 9, 30, 0}};
};

// Fills zoo after zoo, 14 habitats each: a count of 15 sets all of zoo 0 and the first habitat of
// zoo 1. Habitats past the count keep their level.
void HabitatsAt(int count, int level) {
  for (int h = 0; h < count; ++h) Defines::data.iZooData2[h / 14][h % 14] = level;
}

// Each item has its own top level, the same in every zoo; 15 items fill one zoo.
void ItemsAtTop(int count) {
  for (int i = 0; i < count; ++i)
    Defines::data.iBonusLevels[i / 15][i % 15] = Defines::iMaxBonus[i % 15];
}

void StandsOpen(int count) {
  for (int stand = 0; stand < count; ++stand) Defines::data.iStandActive[4][stand] = 1;
}

// The record is written first, since Notice judges the season by what the record holds at that
// moment.
void InSeason(int season) {
  Season::record.iSeason = season;
  Achievements::Notice(Kind::Season);
}

// Per kind: the game's event that leaves its progress one short of a target t, and the event
// that then reaches t, each with the state the game holds when it fires.
struct KindSteps {
  Kind kind;
  std::function<void(int)> below, reach;
};

const KindSteps kSteps[] = {
    {Kind::HabitatsBuilt,
     [](int t) {
       // The event adds the missing one: for a target of 10 the count goes from 8 to 9, and the
       // next step makes it 10. That step buys three levels at once and still counts one habitat.
       Tally::record.iHabitatsBuilt = t - 2;
       Tally::LevelsBought(0, 1);
     },
     [](int) { Tally::LevelsBought(0, 3); }},
    {Kind::BestLevel,
     [](int t) {
       HabitatsAt(1, t - 1);
       Tally::LevelsBought(t - 2, t - 1);
     },
     [](int t) {
       HabitatsAt(1, t);
       Tally::LevelsBought(t - 1, t);
     }},
    {Kind::HabitatsAtTop,
     [](int t) {
       // Both steps fire the same event, so the progress has to come from the habitats themselves:
       // t - 1 of them at 250, then t.
       HabitatsAt(t - 1, 250);
       Tally::LevelsBought(249, 250);
     },
     [](int t) {
       HabitatsAt(t, 250);
       Tally::LevelsBought(249, 250);
     }},
    {Kind::LevelsBought, [](int t) { Tally::LevelsBought(0, t - 1); },
     [](int) { Tally::LevelsBought(3, 4); }},
    {Kind::ZoosCompleted,
     [](int t) {
       Tally::record.iZoosCompleted = t - 2;
       Tally::ZooCompleted();
     },
     [](int) { Tally::ZooCompleted(); }},
    // 999 of the amount a thousandth of 10^t, then one more of it.
    {Kind::MoneyEarned, [](int t) { Tally::Earned(Numbers(999, float(t - 3), 2)); },
     [](int t) { Tally::Earned(Numbers(1, float(t - 3), 2)); }},
    {Kind::ResearchBought,
     [](int t) {
       Tally::record.iResearchBought = t - 2;
       Tally::ResearchBought();
     },
     [](int) { Tally::ResearchBought(); }},
    {Kind::ResearchMaxed,
     [](int t) {
       ItemsAtTop(t - 1);
       Tally::ResearchBought();
     },
     [](int t) {
       ItemsAtTop(t);
       Tally::ResearchBought();
     }},
    {Kind::Taps,
     [](int t) {
       Tally::record.iTaps = t - 2;
       Tally::Tap();
     },
     [](int) { Tally::Tap(); }},
    {Kind::WheelSpins,
     [](int t) {
       // A spin counts as one whatever it wins, so the two steps use different prizes.
       Tally::record.iWheelSpins = t - 2;
       Tally::WheelWon(2);
     },
     [](int) { Tally::WheelWon(1.1f); }},
    {Kind::BestWheelPrize, [](int t) { Tally::WheelWon(float(t - 1) / 10); },
     [](int t) { Tally::WheelWon(float(t) / 10); }},
    {Kind::StandsOpen,
     [](int t) {
       // Opening a stand fires nothing here; the research event makes the achievements look at the
       // stands again.
       StandsOpen(t - 1);
       Tally::ResearchBought();
     },
     [](int t) {
       StandsOpen(t);
       Tally::ResearchBought();
     }},
    {Kind::MostVisitors,
     [](int t) {
       Defines::data.iPeoplePerZoo[3] = t - 1;
       Tally::ResearchBought();
     },
     [](int t) {
       Defines::data.iPeoplePerZoo[3] = t;
       Tally::ResearchBought();
     }},
    {Kind::LongestAway, [](int t) { Tally::Away(t - 1, Numbers(1, 3, 2)); },
     [](int t) { Tally::Away(t, Numbers(1, 3, 2)); }},
    {Kind::TimePlayed, [](int t) { Tally::Played(t - 1, 0); }, [](int) { Tally::Played(1, -1); }},
    // Starting a season tells the achievements so.
    {Kind::Season, [](int t) { InSeason(t - 1); }, [](int t) { InSeason(t); }},
};

TEST_F(AchievementsTest, EachIsEarnedByTheEventThatReachesItsTargetAndNotBefore) {
  for (int i = 0; i < achievements::kCount; ++i) {
    const achievements::Achievement& a = achievements::Table()[i];
    const auto steps = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [&a](const KindSteps& k) { return k.kind == a.kind; });
    // A kind without a row in kSteps is passed over, so a new kind is tested once it has a row.
    if (steps == std::end(kSteps)) continue;
    SCOPED_TRACE(a.id);
    // Counts and earned achievements would otherwise carry over from the table's previous entry.
    Defines::ResetToFirstUse();
    const int target = static_cast<int>(a.target);
    steps->below(target);
    EXPECT_EQ(Achievements::Progress(a.kind), a.target - 1);
    EXPECT_FALSE(Achievements::IsEarned(i));
    steps->reach(target);
    EXPECT_TRUE(Achievements::IsEarned(i));
    EXPECT_EQ(Achievements::record.iEarnedOn[static_cast<size_t>(i)],
              (std::array<int, 3>{2026, 5, 17}));
    // Higher targets of the same kind must still be open; lower ones may rightly be earned
    // already, as 1000 taps also earn taps_100.
    for (int j = 0; j < achievements::kCount; ++j) {
      const achievements::Achievement& other = achievements::Table()[j];
      if (other.kind == a.kind && other.target > a.target) {
        EXPECT_FALSE(Achievements::IsEarned(j)) << other.id;
      }
    }
  }
}

TEST_F(AchievementsTest, SeveralAtOnceQueueTheirToastsInTheTablesOrderAndStayEarned) {
  Tally::record.iTaps = 9999;
  Tally::Tap();
  std::vector<std::string> shown;
  // TakeToast removes the toast it returns and gives -1 when none is left.
  for (int i = Achievements::TakeToast(); i >= 0; i = Achievements::TakeToast())
    shown.emplace_back(achievements::Table()[i].id);
  EXPECT_EQ(shown, (std::vector<std::string>{"taps_100", "taps_1000", "taps_10000"}));
  Tally::record.iTaps = 0;  // a count that falls (a new season) takes nothing away
  Tally::Tap();
  EXPECT_TRUE(Earned("taps_10000"));
  EXPECT_EQ(Achievements::TakeToast(), -1);
  EXPECT_EQ(Achievements::EarnedCount(), 3);
  EXPECT_EQ(Achievements::EarnedIds(),
            (std::vector<std::string>{"taps_100", "taps_1000", "taps_10000"}));
}

TEST_F(AchievementsTest, WhatTheLoadedRecordsReachIsEarnedOnceLoaded) {
  // Level 30 passes the targets 10 and 25 but not 100. No event fires, so NoticeAll has to find
  // this from the data.
  Defines::data.iZooData2[2][4] = 30;
  Tally::record.iZoosCompleted = 2;
  Achievements::NoticeAll();
  for (const char* id : {"level_10", "level_25", "zoos_1", "zoos_2"}) EXPECT_TRUE(Earned(id)) << id;
  EXPECT_FALSE(Earned("level_100"));
  EXPECT_FALSE(Earned("zoos_3"));
}

TEST_F(AchievementsTest, WithoutAClockNothingIsEarned) {
  Achievements::UseClock(nullptr);
  Tally::record.iTaps = 99;
  // The tap brings the count to 100, which would earn taps_100 if a clock were set.
  Tally::Tap();
  EXPECT_EQ(Achievements::EarnedCount(), 0);
}

TEST_F(AchievementsTest, TheTableHasUniqueIdsInEveryGroup) {
  std::set<std::string> ids;
  std::set<achievements::Group> groups;
  for (const achievements::Achievement& a : achievements::Table()) {
    EXPECT_TRUE(ids.insert(a.id).second) << a.id;
    // While ids are unique, the set's size less one is the entry's position: the third entry makes
    // the size 3, and its index is 2.
    EXPECT_EQ(achievements::IndexOf(a.id), static_cast<int>(ids.size()) - 1);
    groups.insert(a.group);
  }
  EXPECT_EQ(groups.size(), static_cast<size_t>(achievements::kGroupCount));
  EXPECT_EQ(achievements::IndexOf("no_such_id"), -1);
}

TEST_F(AchievementsTest, TheRecordKeepsItsOwnFileByIdAndADamagedOneIsSetAside) {
  Tally::record.iTaps = 99;
  Tally::Tap();
  Restart();
  Achievements::UseClock(&clock);
  Defines::LoadAchievements();
  EXPECT_TRUE(Earned("taps_100"));
  EXPECT_EQ(Achievements::EarnedCount(), 1);

  // Saved by id: an id the game no longer knows is passed over, the others load.
  WriteText(kAchievementsFile, R"({"version":1,"wheel_1":[2026,2,3],"retired_one":[2026,1,1]})");
  Restart();
  Defines::LoadAchievements();
  EXPECT_EQ(Achievements::EarnedIds(), std::vector<std::string>{"wheel_1"});

  // Marks the game data for the comparison below, at a level too low to earn level_10.
  Defines::data.iZooData2[0][5] = 7;
  StartMap();
  const GameData game = Defines::data;
  // In turn: a list in place of an object, a day February does not have, text in place of a date,
  // and a version of 0.
  for (const char* text : {"[]", R"({"version":1,"wheel_1":[2026,2,30]})",
                           R"({"version":1,"wheel_1":"yes"})", R"({"version":0})"}) {
    SCOPED_TRACE(text);
    // The copy set aside in the previous round would otherwise satisfy the check below.
    std::filesystem::remove(PathOf(std::string(kAchievementsFile) + ".damaged"));
    WriteText(kAchievementsFile, text);
    Restart();
    Defines::LoadAchievements();
    StartMap();
    EXPECT_EQ(Achievements::EarnedCount(), 0);
    EXPECT_TRUE(Exists(std::string(kAchievementsFile) + ".damaged"));
    // A damaged achievements file costs the achievements alone; the saved game loads unchanged.
    EXPECT_EQ(Defines::data, game);
  }
}

}  // namespace
