#pragma once
#include <array>
#include <cstddef>

#include "core/research_table.h"

// The two persisted records. Members are in their saved order; every array has a fixed shape.
// An amount is kept as an amount pair: the mantissa, then the exponent as a float.
using AmountPair = std::array<float, 2>;

namespace core {

inline constexpr int kZooCount = 6;
inline constexpr int kTilesPerZoo = 14;
inline constexpr int kHabitatRows = kZooCount * kTilesPerZoo;
inline constexpr int kStandsPerZoo = 6;
inline constexpr int kTimeStampColumns = 7;
// Column 6 of a time stamp (and the wheel's "bwUTC" preference): the stamp is in UTC.
inline constexpr int kUtcStamp = 1;

inline constexpr int kStartBusInterval = 20;
inline constexpr int kStartVisitors = 25;
inline constexpr float kStartMoney = 500;

template <std::size_t N, typename T>
constexpr std::array<T, N> repeated(const T& value) {
  std::array<T, N> all{};
  all.fill(value);
  return all;
}

}  // namespace core

// Per-zoo game state, file "/save.gd". [zoo][tile], [zoo][item] ...; a habitat row is
// zoo * 14 + tile.
struct GameData {
  template <typename T, std::size_t Columns>
  using PerZoo = std::array<std::array<T, Columns>, core::kZooCount>;

  PerZoo<int, core::kTilesPerZoo> iZooData{};   // picture stage 0..5, 0 = not built
  PerZoo<int, core::kTilesPerZoo> iZooData2{};  // habitat level 0..250
  PerZoo<int, core::kResearchItems> iBonusLevels{};
  std::array<int, core::kZooCount> iUnlockedZoo{1, 0, 0, 0, 0, 0};  // 0 locked, 1 open, 2 done
  std::array<int, core::kZooCount> iBusFrequency =
      core::repeated<core::kZooCount>(core::kStartBusInterval);
  PerZoo<int, core::kStandsPerZoo> iStandActive{};
  std::array<int, core::kZooCount> iPeoplePerZoo =
      core::repeated<core::kZooCount>(core::kStartVisitors);
  std::array<AmountPair, core::kZooCount> fMoneyPerZoo =
      core::repeated<core::kZooCount>(AmountPair{core::kStartMoney, 0});
  std::array<AmountPair, core::kZooCount> fIncomePerZoo{};
  std::array<int, 8> iOfflineTime = core::repeated<8>(30);
  std::array<AmountPair, core::kHabitatRows> fUpgrades{};  // mantissa 0 = start price applies
  PerZoo<float, core::kResearchItems> fBonusMultiplicator =
      core::repeated<core::kZooCount>(core::repeated<core::kResearchItems>(1.0f));
  std::array<int, core::kZooCount + 1> iTapPercent = core::repeated<core::kZooCount + 1>(1);

  friend bool operator==(const GameData&, const GameData&) = default;
};

// Per-habitat earnings and per-zoo time stamps, file "/save2.gd".
struct LevelData {
  // Earnings per minute before research and wheel; mantissa 0 = the base income applies.
  std::array<AmountPair, core::kHabitatRows> fEarningsPerOutlet{};
  // Year, month, day, hour, minute, second of the last visit, then kUtcStamp when they are in
  // UTC; 0 there marks a stamp in local time, as versions before UTC stamps wrote it. A year of
  // 0 means no stamp.
  std::array<std::array<int, core::kTimeStampColumns>, core::kZooCount> iTimeSave{};

  friend bool operator==(const LevelData&, const LevelData&) = default;
};
