#pragma once
#include "engine/synth.h"

// Each clip of the synthesiser, rendered from its score.
namespace engine::synth {

Pcm menuTheme();
Pcm gameTheme();
Pcm clickEffect();
Pcm click2Effect();
Pcm rightPlaceEffect();

}  // namespace engine::synth
