#pragma once
#include <array>
#include <cmath>
#include <cstddef>

#include "core/defines.h"
#include "core/game_data.h"
#include "engine/clock.h"

// What a saved record may hold: each rule accepts or refuses one decoded member as a whole.
namespace core {

// Amount exponents far beyond anything the game reaches, yet far inside int.
inline constexpr float kMaxAmountExponent = 1000;
// The tap gain starts at 1 % and the advertisement research adds 2 % per level.
inline constexpr int kMaxTapPercent = 1 + 2 * Defines::iMaxBonus[1];

template <typename F>
bool everyLeaf(int value, const F& accept) {
  return accept(value);
}

template <typename F>
bool everyLeaf(float value, const F& accept) {
  return accept(value);
}

template <typename T, std::size_t N, typename F>
bool everyLeaf(const std::array<T, N>& values, const F& accept) {
  for (const T& v : values)
    if (!everyLeaf(v, accept)) return false;
  return true;
}

struct AnyValue {
  template <typename T>
  bool operator()(const T&) const {
    return true;
  }
};

struct IntsIn {
  int lo, hi;
  template <typename T>
  bool operator()(const T& member) const {
    return everyLeaf(member, [this](int v) { return v >= lo && v <= hi; });
  }
};

struct FiniteFloats {
  template <typename T>
  bool operator()(const T& member) const {
    return everyLeaf(member, [](float v) { return std::isfinite(v); });
  }
};

// The exponent of an amount once its mantissa is below 1000, as the amount arithmetic brings it
// in steps of 3 with the first sum (3e38 at exponent 1000 is 300 at exponent 1036).
inline float NormalisedExponent(const AmountPair& p) {
  float mantissa = std::fabs(p[0]);
  float exponent = p[1];
  for (; mantissa >= 1000; mantissa /= 1000) exponent += 3;
  return exponent;
}

// Amount pairs: a finite mantissa and a whole exponent of sane size, also once the arithmetic has
// normalised the amount, so that an amount that loads can be saved again. Prices, earnings and
// income are never negative; money may be, for the amount arithmetic can take a price whose
// exponent is lower than the money's from money whose mantissa fell below 1 (0.5K less 611 is
// -111).
struct Amounts {
  bool mayBeNegative = false;
  template <std::size_t N>
  bool operator()(const std::array<AmountPair, N>& pairs) const {
    for (const AmountPair& p : pairs) {
      const float e = p[1];
      if (!std::isfinite(p[0]) || (p[0] < 0 && !mayBeNegative) || !std::isfinite(e) ||
          std::trunc(e) != e || std::fabs(e) > kMaxAmountExponent ||
          NormalisedExponent(p) > kMaxAmountExponent)
        return false;
    }
    return true;
  }
};

// One amount pair, never negative.
struct Amount {
  bool operator()(const AmountPair& pair) const {
    return Amounts{}(std::array<AmountPair, 1>{pair});
  }
};

// The best lucky-wheel factor: none yet (0) or a prize the wheel gives.
struct WheelFactor {
  bool operator()(float factor) const { return factor == 0 || (factor >= 1 && factor <= 2); }
};

// A calendar date {year, month, day}, or a year of 0 for none.
struct DateOrNone {
  bool operator()(const std::array<int, 3>& d) const {
    return d[0] == 0 || engine::DateTime{d[0], d[1], d[2], 0, 0, 0}.isValid();
  }
};

// Research levels: item i of every zoo from 0 to its highest level.
struct ResearchLevels {
  bool operator()(const GameData::PerZoo<int, kResearchItems>& levels) const {
    for (const auto& zoo : levels)
      for (std::size_t item = 0; item < zoo.size(); ++item)
        if (zoo[item] < 0 || zoo[item] > Defines::iMaxBonus[item]) return false;
    return true;
  }
};

// Time stamps: a year of 0 means none; otherwise a real local date and time. Column 6 is free.
struct TimeStamps {
  template <std::size_t Zoos>
  bool operator()(const std::array<std::array<int, kTimeStampColumns>, Zoos>& stamps) const {
    for (const auto& s : stamps) {
      const engine::DateTime t{s[0], s[1], s[2], s[3], s[4], s[5]};
      if (t.year != 0 && !t.isValid()) return false;
    }
    return true;
  }
};

}  // namespace core
