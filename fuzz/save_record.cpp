// The save-record decoder on any bytes: it never crashes, a record it accepts is written and
// read back unchanged, and it can still be saved once the amount arithmetic has normalised its
// amounts (what loads can be saved).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/defines_state.h"
#include "core/record_codec.h"

namespace {

// The amount as the arithmetic leaves it after any number of sums: each sum brings the
// mantissa one step of 3 nearer to below 1000.
void Normalise(AmountPair& pair) {
  Numbers amount = Defines::FromPair(pair);
  const Numbers nothing(0, 0, 2);
  for (int sum = 0; sum < 16; ++sum) amount.Add(nothing);
  pair = Defines::ToPair(amount);
}

template <std::size_t N>
void Normalise(std::array<AmountPair, N>& pairs) {
  for (AmountPair& pair : pairs) Normalise(pair);
}

void NormaliseAmounts(GameData& r) {
  Normalise(r.fMoneyPerZoo);
  Normalise(r.fIncomePerZoo);
  Normalise(r.fUpgrades);
}

void NormaliseAmounts(LevelData& r) {
  Normalise(r.fEarningsPerOutlet);
}

template <typename Record>
void Check(std::string_view text) {
  Record decoded{};
  if (!core::decodeRecord(text, decoded).empty()) return;
  std::string again;
  core::encodeRecord(decoded, again);
  Record reread{};
  if (!core::decodeRecord(again, reread).empty() || !(reread == decoded)) std::abort();
  NormaliseAmounts(decoded);
  if (!core::recordProblem(decoded).empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<GameData>(text);
  Check<LevelData>(text);
  return 0;
}
