#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, OutBack, OutElastic };

// Maps progress t in [0, 1] through the easing. overshoot and period shape OutBack and
// OutElastic.
float applyEase(Ease ease, float t, float overshoot = 1.70158f, float period = 0.3f);

}  // namespace engine
