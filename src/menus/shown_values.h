#pragma once
#include <array>
#include <string>

#include "core/game_data.h"

// How the pages show a player's figures, the same in every language but for the decimal
// separator and the amounts' notation.
namespace shown {

// Hours count on past a day: "27:04:09".
std::string Duration(int64_t seconds);
std::string Count(int64_t value);
std::string Amount(const AmountPair& pair);
// A lucky-wheel factor, "×1.5"; "-" for none (0).
std::string Factor(float factor);
// ISO order: "2026-01-31"; "-" for a year of 0.
std::string Day(const std::array<int, 3>& date);

}  // namespace shown
