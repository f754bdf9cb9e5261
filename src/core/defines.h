#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/numbers.h"
#include "engine/clock.h"

namespace engine {
class Clock;
class Files;
class Image;
class Log;
class Prefs;
}  // namespace engine

// The game's constants, balancing tables and shared state, read and written directly by every
// part of the game.
//
// The tables that never change are compile-time constants. Everything else is set to its
// first-use value by ResetToFirstUse(), which runs once during static initialisation (so do not
// read Defines from another static initialiser) and again whenever a test wants a fresh start.
struct Defines {
  // Tile types.
  static constexpr int TILE_EMPTY = 0;
  static constexpr int TILE_PARK = 1;
  static constexpr int TILE_PARK2 = 2;  // drawn mirrored
  static constexpr int TILE_PARK3 = 3;
  static constexpr int TILE_PARK4 = 4;
  static constexpr int TILE_PARK5 = 5;
  static constexpr int TILE_CENTER = 6;
  static constexpr int TILE_OUTLET = 7;  // every type from here on is a habitat
  static constexpr int TILE_OUTLET_ELEPHANT = 7;
  static constexpr int TILE_OUTLET_GAZELLE = 8;
  static constexpr int TILE_OUTLET_GORILLA = 9;
  static constexpr int TILE_OUTLET_CROCODILE = 10;
  static constexpr int TILE_OUTLET_LION = 11;
  static constexpr int TILE_OUTLET_BEAR = 12;
  static constexpr int TILE_OUTLET_FLAMINGO = 13;
  static constexpr int TILE_OUTLET_TIGER = 14;
  static constexpr int TILE_OUTLET_PENGUIN = 15;
  static constexpr int TILE_OUTLET_SEAL = 16;
  static constexpr int TILE_OUTLET_ZEBRA = 17;
  static constexpr int TILE_OUTLET_GIRAFFE = 18;

  static constexpr int ANIMAL_CARNIVORE = 0;
  static constexpr int ANIMAL_HERBIVORE = 1;
  static constexpr int ANIMAL_OMNIVORE = 2;

  static constexpr int TILES_PER_LEVEL = core::kTilesPerZoo;
  static constexpr int MAX_LEVEL = 250;
  static constexpr int GAIN_TIME = core::kStartBusInterval;
  static constexpr float SECONDS_PER_MINUTE = 60.0f;

  // Multiplier slots, indexes of fBonusMultipliers.
  static constexpr int BONUS_BABY = 0;
  static constexpr int BONUS_HERBIVORES = 1;
  static constexpr int BONUS_CARNIVERES = 2;
  static constexpr int BONUS_OMNIVORES = 3;
  static constexpr int BONUS_DIET = 4;
  static constexpr int BONUS_SPECIAL = 5;
  static constexpr int BONUS_SAFETY = 6;
  static constexpr int BONUS_OPTIMALIZATION = 7;
  static constexpr int BONUS_TRAINING = 8;
  static constexpr int BONUS_MEDICATION = 9;
  static constexpr int BONUS_FREQUENCY = 10;
  static constexpr int BONUS_BUS_STATION = 11;
  static constexpr int BONUS_STANDS = 12;
  static constexpr int BONUS_CASH = 13;
  static constexpr int MULTIPLIER_SLOTS = 14;
  // The slots that raise every habitat's earnings besides the baby slot and its diet's slot, in
  // the order their percentages are summed; the frequency and cash slots raise no earnings.
  static constexpr std::array<int, 8> SHARED_EARNING_SLOTS = {
      BONUS_DIET,     BONUS_SPECIAL,    BONUS_SAFETY,      BONUS_OPTIMALIZATION,
      BONUS_TRAINING, BONUS_MEDICATION, BONUS_BUS_STATION, BONUS_STANDS};

  static constexpr int ZOO_COUNT = core::kZooCount;
  static constexpr int RESEARCH_ITEMS = core::kResearchItems;
  static constexpr int OUTLET_TYPES = 12;
  static constexpr int LAST_ZOO = ZOO_COUNT - 1;
  // Tiles that hold the same thing in every layout.
  static constexpr int PENGUIN_TILE = 5;  // the cheapest habitat, the one the tutorial builds
  static constexpr int CENTER_TILE = 7;   // the main building
  // The picture stage of the top level; a habitat's stage runs from 1 up to it, 0 = not built.
  static constexpr int TOP_PICTURE_STAGE = 5;
  using Layout = std::array<int, TILES_PER_LEVEL>;

  // Suffix of the exponent 3 * index.
  static constexpr std::array<std::string_view, 12> strCompactShort = {
      "", "K", "M", "B", "t", "q", "Q", "s", "S", "o", "n", "d"};
  // Scale for showing `dec` decimals (index = dec); entries 8 to 10 are all 10^8 by design.
  static constexpr std::array<float, 12> fDecNb = {1,         10,        100,       1000,
                                                   10000,     100000,    1000000,   10000000,
                                                   100000000, 100000000, 100000000, 1000000000};

  // Per outlet index (tile type - TILE_OUTLET): start price and base income per minute.
  static std::array<Numbers, OUTLET_TYPES> nbStartCost;
  static std::array<Numbers, OUTLET_TYPES> nbBaseIncome;
  // Per research item: its current price in the active zoo, and its price at level 0.
  static std::array<Numbers, RESEARCH_ITEMS> nbBonusBaseCost;
  static std::array<Numbers, RESEARCH_ITEMS> nbDefaultCost;
  // Per zoo: the price of the new-zoo purchase of the main building.
  static std::array<Numbers, ZOO_COUNT> nbNewOutlet;

  // Level at which picture stage i begins.
  static constexpr std::array<int, 6> iLevelTier = {0, 10, 25, 100, 250, 500};

  // Zoo layouts: the tile type of every tile, one table per zoo.
  static constexpr Layout iTileType_1 = {8, 18, 3, 16, 1, 15, 3, 6, 4, 17, 13, 5, 10, 2};
  static constexpr Layout iTileType_2 = {8, 18, 11, 16, 1, 15, 4, 6, 3, 17, 13, 1, 10, 2};
  static constexpr Layout iTileType_3 = {8, 18, 3, 16, 11, 15, 3, 6, 4, 17, 13, 1, 10, 7};
  static constexpr Layout iTileType_4 = {8, 18, 11, 16, 1, 15, 12, 6, 4, 17, 13, 1, 10, 7};
  static constexpr Layout iTileType_5 = {8, 18, 9, 16, 11, 15, 12, 6, 4, 17, 13, 1, 10, 7};
  static constexpr Layout iTileType_6 = {8, 18, 9, 16, 11, 15, 12, 6, 3, 17, 13, 14, 10, 7};

  // Animal class of each outlet index.
  static constexpr std::array<int, OUTLET_TYPES> iOutletAnimalClass = {
      ANIMAL_HERBIVORE, ANIMAL_HERBIVORE, ANIMAL_HERBIVORE, ANIMAL_CARNIVORE,
      ANIMAL_CARNIVORE, ANIMAL_OMNIVORE,  ANIMAL_OMNIVORE,  ANIMAL_CARNIVORE,
      ANIMAL_CARNIVORE, ANIMAL_CARNIVORE, ANIMAL_HERBIVORE, ANIMAL_HERBIVORE};

  // Research tables, per item: price growth per purchase, highest level.
  static constexpr std::array<float, RESEARCH_ITEMS> _fBonusMultiplicators = {
      0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.3f, 0.5f, 0.4f, 0.4f, 0.4f, 0.4f, 0.8f, 0.8f, 0.5f, 0.5f};
  static constexpr std::array<int, RESEARCH_ITEMS> iMaxBonus = {50, 50, 50, 50, 50, 100, 20, 50,
                                                                50, 50, 50, 10, 10, 12,  5};
  // Per multiplier slot: base of a power slot (10 and 13), increment of a linear slot (others).
  static constexpr std::array<float, MULTIPLIER_SLOTS> iBonusModifier = {
      1.1f, 1.05f, 1.07f, 1.1f, 1.05f, 1.15f, 1.05f, 1.1f, 1.15f, 1.15f, 1.0f, 1.2f, 1.1f, 1.0f};
  static constexpr std::array<float, MULTIPLIER_SLOTS> iBonusModifier2 = {
      0.1f, 0.05f, 0.07f, 0.1f, 0.05f, 0.15f, 0.05f, 0.1f, 0.15f, 0.15f, 1.0f, 0.2f, 0.1f, 1.0f};

  // State of the zoo being played.
  static int iActiveZoo;
  static std::span<const int> iTileType;  // layout of the active zoo; empty until one is chosen
  static Numbers _nbTotalCoins;
  static Numbers _nbSum;
  static Numbers TAP_GAIN;
  static Numbers nbGainPerMinute;
  static std::array<float, 15> fBonusMultipliers;  // entry 14 is never used
  static float fBusFrequency;                      // earnings credits per minute
  static GameData data;
  static LevelData lvlData;
  static int iSelectedLanguage;
  static bool bMusic;
  // The sound effects follow the music switch until the player sets them apart.
  static bool bEffects;
  static bool bEffectsApart;
  // The language the player chose (a text table code such as "de"); empty: the system's.
  static std::string strLanguage;
  static std::string _sGlobalKey;
  static int iStandMultiplicator;
  static engine::DateTime _dt;  // start of the running wheel bonus (UTC); the minimum date: none
  static float fWheelBonusMultiplicator;
  static std::string strBonusWheelPerc;

  // Puts every member back to its first-use value.
  static void ResetToFirstUse();

  // The layout table of zoo 0..5; empty for any other index.
  static std::span<const int> ZooLayout(int zoo);
  // The research item whose level drives multiplier slot `slot`.
  static int ResearchItemOfSlot(int slot);
  // Its inverse: the slot that research item `item` feeds, or -1 for the tap item, which feeds
  // none.
  static constexpr int SlotOfResearchItem(int item) {
    return item == 0 ? BONUS_BABY : item == 1 ? -1 : item - 1;
  }
  // The multiplier slot of an animal class's diet (ANIMAL_*).
  static int DietSlot(int animalClass);
  // Value of multiplier slot `slot` at research level `level`.
  static float MultiplierSlotValue(int slot, int level);

  // Amount pairs: an amount as the records keep it, and back (with 2 decimals).
  static AmountPair ToPair(const Numbers& n);
  static Numbers FromPair(const AmountPair& pair);

  // Binds the save files and the preferences; null pointers mean no storage (saves do nothing,
  // loads keep the records). Unbinds the backups' clock.
  static void UseStorage(engine::Files* files, engine::Prefs* prefs, engine::Log* log);
  // The clock whose days decide when the saves' backups are kept; null: no backups.
  static void UseClock(const engine::Clock* clock);
  // Whether a damaged record was restored from its backup since the last call.
  static bool TakeRestoredNotice();
  static void LoadData();
  static void SaveData();
  static void LoadGameData();
  static void SaveGameData();
  static void SaveTotalCoins();
  // The statistics record (Tally::record) in its own file.
  static void LoadStatistics();
  static void SaveStatistics();
  // Whether the three record files hold the records in memory (false without storage).
  static bool FilesHoldTheRecords();
  static void ResetMoneyPerZoo();
  static void SaveOutletEarning(const Numbers& n, int idx);
  static void SaveGlobals();
  // Reads the sound switches, the notation and the chosen language from the preferences.
  static void LoadGlobals();
  // The player's settings; each is kept in the preferences at once.
  static void SetMusic(bool on);
  static void SetEffects(bool on);
  static void SetNotation(core::Notation notation);
  static void SetLanguage(const std::string& code);
  static void ResetEarningsOutlet();
  static void ResetMainBuilding();

  // Fades the image out over 0.1 s, then calls `after`.
  static void FadeOut(engine::Image& img, std::function<void()> after);
};
