#pragma once
#include <array>

#include "core/defines.h"
#include "core/numbers.h"

namespace engine {
class Engine;
}

namespace sim {

// A habitat's earnings per minute before research and the wheel, as a multiple of its base
// income, for every zoo and level: read off the habitat's own earnings code once, so the
// strategies foresee exactly what a purchase of levels will pay.
class LevelCurve {
 public:
  // Runs the habitat code on a scratch tile. Call it before the game starts: it uses the shared
  // state with no storage bound and puts it back to its first use afterwards.
  void measure(engine::Engine& engine);

  double factor(int zoo, int level) const { return factors_[zoo][level]; }

 private:
  std::array<std::array<double, Defines::MAX_LEVEL + 1>, Defines::ZOO_COUNT> factors_{};
};

// The amount of a Numbers as a double (its output pair, the way the game reads an operand).
double Amount(const Numbers& n);

}  // namespace sim
