/*
 * Pins the starting values, tables and small conversions of Defines. The first tests compare the
 * state after ResetToFirstUse with a new game and show that changes of many kinds are undone. The
 * rest check the zoo layouts, the habitat and research prices, the mapping between research items
 * and multiplier slots, and the conversion between Numbers and saved pairs. All of it is static
 * and shared by the whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/research_table.h"

namespace {

class DefinesTest : public ::testing::Test {
 protected:
  void SetUp() override { Defines::ResetToFirstUse(); }
  // Resets afterwards as well, so that tests of other fixtures in the same program do not inherit
  // the changes.
  void TearDown() override { Defines::ResetToFirstUse(); }
};

// Compares the fields and the getters with the same pair, so it suits amounts whose base and
// current view agree. dec is the number of decimals, not part of the value.
void ExpectAmount(const Numbers& n, float val, int exp, int dec) {
  EXPECT_FLOAT_EQ(n.val, val);
  EXPECT_EQ(n.exp, exp);
  EXPECT_EQ(n.dec, dec);
  EXPECT_FLOAT_EQ(n.GetBaseVal(), val);
  EXPECT_EQ(n.GetExpVal(), exp);
}

TEST_F(DefinesTest, FreshInstallStartsTheFirstZooEmpty) {
  const GameData& d = Defines::data;
  EXPECT_EQ(Defines::iActiveZoo, 0);
  ExpectAmount(Defines::_nbTotalCoins, 500, 0, 2);
  EXPECT_EQ(Defines::_nbTotalCoins.GetNbAsString(), "500");
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    SCOPED_TRACE(z);
    EXPECT_EQ(d.fMoneyPerZoo[z], (AmountPair{500, 0}));
    EXPECT_EQ(d.iBusFrequency[z], 20);
    EXPECT_EQ(d.iPeoplePerZoo[z], 25);
    EXPECT_EQ(d.iTapPercent[z], 1);
    // The first zoo alone is open at the start.
    EXPECT_EQ(d.iUnlockedZoo[z], z == 0 ? 1 : 0);
    EXPECT_TRUE(std::ranges::all_of(d.iZooData[z], [](int s) { return s == 0; }));
    EXPECT_TRUE(std::ranges::all_of(d.iBonusLevels[z], [](int l) { return l == 0; }));
    // Factors start at 1, the neutral value of a product; 0 would wipe out whatever they multiply.
    EXPECT_TRUE(std::ranges::all_of(d.fBonusMultiplicator[z], [](float f) { return f == 1; }));
  }
  EXPECT_EQ(Defines::lvlData, LevelData{});
}

TEST_F(DefinesTest, SharedStateStartsNeutral) {
  ExpectAmount(Defines::TAP_GAIN, 100, 3, 1);
  ExpectAmount(Defines::nbGainPerMinute, 0, 0, 2);
  ExpectAmount(Defines::_nbSum, 0, 0, 0);
  EXPECT_FLOAT_EQ(Defines::fBusFrequency, 3);
  EXPECT_FLOAT_EQ(Defines::fWheelBonusMultiplicator, 1);
  EXPECT_EQ(Defines::strBonusWheelPerc, "0 %");
  EXPECT_EQ(Defines::_dt, engine::DateTime::minValue());
  EXPECT_TRUE(Defines::bMusic);
  EXPECT_EQ(Defines::_sGlobalKey, "MUSIC");
  EXPECT_EQ(Defines::iStandMultiplicator, 3);
  EXPECT_EQ(Defines::iSelectedLanguage, 0);
  EXPECT_TRUE(Defines::iTileType.empty());
  EXPECT_TRUE(std::ranges::all_of(Defines::fBonusMultipliers, [](float f) { return f == 1; }));
}

// Touches scalars, arrays, prices, both records and text, since a member left out of the reset
// would leak into later tests.
TEST_F(DefinesTest, ResetToFirstUseUndoesEveryChange) {
  Defines::iActiveZoo = 3;
  Defines::iTileType = Defines::ZooLayout(3);
  Defines::_nbTotalCoins.Add(Numbers(5, 6, 2));
  // With true the factor changes the amount itself and not just its view, so the reset has to
  // restore the price.
  Defines::nbBonusBaseCost[4].Mul(1.4f, true);
  Defines::nbStartCost[8].Mul(3, true);
  Defines::data.iZooData2[2][5] = 40;
  Defines::lvlData.iTimeSave[1][0] = 2026;
  Defines::fBonusMultipliers[6] = 1.6f;
  Defines::bMusic = false;
  Defines::_dt = {2026, 5, 1, 10, 0, 0};
  Defines::strBonusWheelPerc = "50 %";

  Defines::ResetToFirstUse();

  EXPECT_EQ(Defines::iActiveZoo, 0);
  EXPECT_TRUE(Defines::iTileType.empty());
  ExpectAmount(Defines::_nbTotalCoins, 500, 0, 2);
  ExpectAmount(Defines::nbBonusBaseCost[4], 5, 3, 2);
  ExpectAmount(Defines::nbStartCost[8], 100, 0, 1);
  EXPECT_EQ(Defines::data, GameData{});
  EXPECT_EQ(Defines::lvlData, LevelData{});
  EXPECT_FLOAT_EQ(Defines::fBonusMultipliers[6], 1);
  EXPECT_TRUE(Defines::bMusic);
  EXPECT_EQ(Defines::_dt, engine::DateTime::minValue());
  EXPECT_EQ(Defines::strBonusWheelPerc, "0 %");
}

// nbBonusBaseCost holds the working prices, which change, and nbDefaultCost the values they start
// from.
TEST_F(DefinesTest, ResearchPricesStartAtTheirDefaults) {
  for (size_t i = 0; i < Defines::nbDefaultCost.size(); ++i) {
    SCOPED_TRACE(i);
    const Numbers& price = Defines::nbBonusBaseCost[i];
    const Numbers& base = Defines::nbDefaultCost[i];
    EXPECT_FLOAT_EQ(price.val, base.val);
    EXPECT_EQ(price.exp, base.exp);
    EXPECT_EQ(price.dec, 2);
  }
}

TEST_F(DefinesTest, EveryZooAddsOneAnimal) {
  std::set<int> previous;
  for (int zoo = 0; zoo < Defines::ZOO_COUNT; ++zoo) {
    SCOPED_TRACE(zoo);
    const auto layout = Defines::ZooLayout(zoo);
    ASSERT_EQ(layout.size(), static_cast<size_t>(Defines::TILES_PER_LEVEL));
    std::set<int> animals;
    int habitats = 0;
    for (int type : layout) {
      // Tile types below TILE_OUTLET are not habitats, so they count neither as habitats nor as
      // animals.
      if (type < Defines::TILE_OUTLET) continue;
      ++habitats;
      animals.insert(type);
    }
    // Zoo 0 has 7 habitats, zoo 1 has 8, and so on. Together with the subset check below, this
    // means exactly one new animal per zoo.
    EXPECT_EQ(habitats, 7 + zoo);
    EXPECT_EQ(animals.size(), static_cast<size_t>(habitats)) << "an animal appears twice";
    // std::ranges::includes needs sorted ranges, which std::set provides. For zoo 0 previous is
    // empty and the check holds trivially.
    EXPECT_TRUE(std::ranges::includes(animals, previous));
    EXPECT_EQ(layout[5], Defines::TILE_OUTLET_PENGUIN);
    EXPECT_EQ(layout[7], Defines::TILE_CENTER);
    previous = animals;
  }
  // The last zoo holds one habitat of each type, so adding a type without a zoo for it, or the
  // reverse, fails here.
  EXPECT_EQ(previous.size(), static_cast<size_t>(Defines::OUTLET_TYPES));
  // An index just outside either end gives an empty layout instead of reading past the table.
  EXPECT_TRUE(Defines::ZooLayout(-1).empty());
  EXPECT_TRUE(Defines::ZooLayout(Defines::ZOO_COUNT).empty());
}

TEST_F(DefinesTest, PenguinIsTheCheapestHabitat) {
  const Numbers& penguin =
      Defines::nbStartCost[Defines::TILE_OUTLET_PENGUIN - Defines::TILE_OUTLET];
  EXPECT_EQ(penguin.GetNbAsString(), "100");
  // The loop also compares the penguin with itself, so IsGreater must be true for equal amounts.
  for (const Numbers& price : Defines::nbStartCost) EXPECT_TRUE(price.IsGreater(penguin));
}

TEST_F(DefinesTest, MultiplierSlots) {
  for (int slot = 0; slot < Defines::MULTIPLIER_SLOTS; ++slot)
    EXPECT_FLOAT_EQ(Defines::MultiplierSlotValue(slot, 0), 1.0f) << slot;
  // The expected factors equal 1 plus level times a step: 12 x 0.05 gives 1.6 and 10 x 0.2 gives
  // 3.0.
  EXPECT_FLOAT_EQ(Defines::MultiplierSlotValue(Defines::BONUS_SAFETY, 12), 1.6f);
  EXPECT_FLOAT_EQ(Defines::MultiplierSlotValue(Defines::BONUS_BUS_STATION, 10), 3.0f);
  // These two slots stay at 1 at a raised level too, so their research does not act through this
  // factor.
  EXPECT_FLOAT_EQ(Defines::MultiplierSlotValue(Defines::BONUS_FREQUENCY, 10), 1.0f);
  EXPECT_FLOAT_EQ(Defines::MultiplierSlotValue(Defines::BONUS_CASH, 5), 1.0f);

  EXPECT_EQ(core::researchItemOfSlot(Defines::BONUS_BABY), 0);
  EXPECT_EQ(core::researchItemOfSlot(Defines::BONUS_SAFETY), 7);
  EXPECT_EQ(core::researchItemOfSlot(Defines::BONUS_CASH), 14);
}

// The shipped items' entries, which a new item after them leaves as they are.
template <typename T, size_t N, size_t Shipped>
void ExpectShipped(const std::array<T, N>& table, const std::array<T, Shipped>& shipped) {
  // A table shorter than the shipped list fails to compile, which keeps the loop below inside both
  // arrays.
  static_assert(N >= Shipped);
  for (size_t i = 0; i < Shipped; ++i) EXPECT_EQ(table[i], shipped[i]) << i;
}

// The research tables are read off one table of items; they hold the shipped balance.
TEST_F(DefinesTest, ResearchTablesHoldTheShippedBalance) {
  // The saves tests load these same maxima as the highest accepted levels, so a change here
  // affects which records are accepted.
  ExpectShipped(Defines::iMaxBonus,
                std::array{50, 50, 50, 50, 50, 100, 20, 50, 50, 50, 50, 10, 10, 12, 5});
  ExpectShipped(Defines::_fBonusMultiplicators,
                std::array{0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.3f, 0.5f, 0.4f, 0.4f, 0.4f, 0.4f, 0.8f,
                           0.8f, 0.5f, 0.5f});
  // Fourteen entries against fifteen maxima; item 1 is the one without a slot, as the loop at the
  // end checks.
  ExpectShipped(Defines::iBonusModifier, std::array{1.1f, 1.05f, 1.07f, 1.1f, 1.05f, 1.15f, 1.05f,
                                                    1.1f, 1.15f, 1.15f, 1.0f, 1.2f, 1.1f, 1.0f});
  // Each entry is the one above minus 1, except at positions 10 and 13, where both tables hold
  // 1.0.
  ExpectShipped(Defines::iBonusModifier2, std::array{0.1f, 0.05f, 0.07f, 0.1f, 0.05f, 0.15f, 0.05f,
                                                     0.1f, 0.15f, 0.15f, 1.0f, 0.2f, 0.1f, 1.0f});
  const std::array<std::string, 15> prices = {"100", "8K",  "2K",   "4K",  "5K",
                                              "8K",  "10K", "4.5K", "6K",  "7.5K",
                                              "10K", "10K", "8K",   "15K", "20K"};
  for (size_t i = 0; i < prices.size(); ++i) {
    // The text covers value and exponent at once: 4.5 with exponent 3 reads 4.5K.
    EXPECT_EQ(Defines::nbDefaultCost[i].GetNbAsString(), prices[i]) << i;
    EXPECT_EQ(Defines::nbDefaultCost[i].dec, 2) << i;
  }
  for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item) {
    const int slot = core::slotOfResearchItem(item);
    // Item to slot and back must return the same item. Item 1 has a negative slot, which is never
    // passed to the reverse lookup.
    EXPECT_EQ(slot < 0 ? -1 : core::researchItemOfSlot(slot), item == 1 ? -1 : item) << item;
  }
}

TEST_F(DefinesTest, AmountPairsKeepTheOutputPair) {
  Numbers income(2, 6, 2);
  income.Mul(750);  // view: 1.5B
  // 2 with exponent 6 times 750 is 1500 with exponent 6, normalised to 1.5 with exponent 9. The
  // pair takes this multiplied view, not the base amount.
  EXPECT_EQ(Defines::ToPair(income), (AmountPair{1.5f, 9}));

  // The exponent is stored as a float and cut, not rounded: 3.9 becomes 3, hence 12.5K.
  const Numbers back = Defines::FromPair({12.5f, 3.9f});
  ExpectAmount(back, 12.5f, 3, 2);
  EXPECT_EQ(back.GetNbAsString(), "12.5K");
  // Converting NaN to int is undefined in C++, so FromPair has to catch it first; the exponent
  // becomes 0.
  EXPECT_EQ(Defines::FromPair({1, std::nanf("")}).exp, 0);
}

}  // namespace
