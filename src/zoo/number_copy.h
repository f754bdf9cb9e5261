#pragma once
#include "core/numbers.h"

// Copies a's output pair into b with dec decimals, the one way amounts are copied in the zoo.
inline void CopyNumber(const Numbers& a, Numbers& b, int dec) {
  b.SetValue(a.GetBaseVal(), a.GetExpVal(), dec);
}
