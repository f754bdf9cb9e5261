/*
 * Maps progress to an eased value with one closed formula per curve, keeping no state between
 * calls. OutBack and OutElastic can pass 1 on the way before they settle there.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float applyEase(Ease ease, float t, float overshoot, float period) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::OutElastic: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
      // overshoot scales the swing's amplitude; period is the length of one swing.
      const float amplitude = overshoot < 1 ? 1.f : overshoot;
      // Shifts the sine to start at -1 / amplitude, so the curve begins at 0; asin needs the
      // amplitude to be at least 1.
      const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
      return amplitude * std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
    }
  }
  return t;
}

}  // namespace engine
