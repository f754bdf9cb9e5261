#pragma once
#include "engine/synth.h"

// Each clip of the synthesiser, rendered from its score.
namespace engine::synth {

Pcm menuTheme();
Pcm gameTheme();
Pcm clickEffect();
Pcm click2Effect();
Pcm rightPlaceEffect();
Pcm tapEffect();
Pcm purchaseEffect();
Pcm buildEffect();
Pcm collectEffect();
Pcm fanfareEffect();
Pcm tickEffect();

}  // namespace engine::synth
