#include "core/season.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"

SeasonRecord Season::record;

float Season::MultiplierOf(int stars) {
  return stars <= 0 ? 1.0f : 1.0f + kStarValue * static_cast<float>(stars);
}

int Season::AwayCapSeconds(int researchCapSeconds) {
  const int64_t extra = int64_t{std::max(record.iSeason - 1, 0)} * kExtraAwayPerSeason;
  return static_cast<int>(std::min<int64_t>(int64_t{researchCapSeconds} + extra,
                                            std::max(researchCapSeconds, kLongestAway)));
}

void Season::Raise(Numbers& earnings) {
  if (const float m = Multiplier(); m != 1.0f) earnings.Mul(m, true);
}

void Season::Unraise(Numbers& earnings) {
  if (const float m = Multiplier(); m != 1.0f) earnings.Div(m, true);
}
