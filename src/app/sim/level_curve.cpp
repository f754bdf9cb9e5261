#include "app/sim/level_curve.h"

#include <cmath>

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "zoo/zoo_tile.h"

namespace sim {
namespace {

// Large enough that the whole-number rounding at exponent 0 does not blur the curve.
const Numbers kScratchBase(1, 3, 2);

}  // namespace

double Amount(const Numbers& n) {
  return static_cast<double>(n.GetBaseVal()) * std::pow(10.0, n.GetExpVal());
}

void LevelCurve::measure(engine::Engine& engine) {
  Defines::UseStorage(nullptr, nullptr, nullptr);
  engine::Object& scratch = engine.sceneRoot().addChild("LevelCurve");
  ZooTile& tile = scratch.add<ZooTile>();
  tile._baseGainAmount = kScratchBase;
  const double base = Amount(kScratchBase);
  for (int zoo = 0; zoo < Defines::ZOO_COUNT; ++zoo) {
    Defines::iActiveZoo = zoo;
    for (int level = 1; level <= Defines::MAX_LEVEL; ++level) {
      tile.UpgradeEarnings(0, level);
      factors_[zoo][level] = Amount(tile._GainAmount) / base;
    }
  }
  // The scratch tile goes with the scene when the game loads its first one.
  Defines::ResetToFirstUse();
}

}  // namespace sim
