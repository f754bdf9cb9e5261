/*
 * Reads go through the stored preference with the platform's value as fallback, and changes are
 * stored first, then applied by reading them back. Until the player chooses, nothing is stored
 * here and the platform's value counts.
 */
#include "menus/display_prefs.h"

#include <algorithm>
#include <iterator>

#include "core/pref_keys.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace display_prefs {
namespace {

// The offered size nearest to a percentage (a stored value or the browser's own size).
int NearestSize(int percent) {
  // 130 gives 125 and 200 gives 150, so any stored number ends up as an offered size.
  return *std::min_element(std::begin(kTextSizes), std::end(kTextSizes), [percent](int a, int b) {
    return std::abs(a - percent) < std::abs(b - percent);
  });
}

}  // namespace

int TextSizePercent(const engine::Engine& engine) {
  return NearestSize(engine.prefs().getInt(PrefKeys::TEXT_SIZE, engine.info().textSizePercent));
}

bool ReducedMotion(const engine::Engine& engine) {
  return engine.prefs().getInt(PrefKeys::REDUCED_MOTION, engine.info().reducedMotion ? 1 : 0) != 0;
}

void NextTextSize(engine::Engine& engine) {
  // The search cannot fail, as TextSizePercent() returns an entry of this list; at + 1 is
  // therefore valid.
  const int* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), TextSizePercent(engine));
  const int* next = at + 1 == std::end(kTextSizes) ? std::begin(kTextSizes) : at + 1;
  engine.prefs().setInt(PrefKeys::TEXT_SIZE, *next);
  Apply(engine);
}

void SwitchReducedMotion(engine::Engine& engine) {
  // Stores the opposite of what is in force, even if that came from the platform.
  engine.prefs().setInt(PrefKeys::REDUCED_MOTION, ReducedMotion(engine) ? 0 : 1);
  Apply(engine);
}

void Apply(engine::Engine& engine) {
  engine.setTextScale(float(TextSizePercent(engine)) / 100);
  engine.tweens().setReducedMotion(ReducedMotion(engine));
}

}  // namespace display_prefs
