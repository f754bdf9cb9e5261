#pragma once
#include "engine/synth.h"

// Each effect of the synthesiser, rendered from its score.
namespace engine::synth {

Pcm clickEffect();
Pcm click2Effect();
Pcm rightPlaceEffect();
Pcm tapEffect();
Pcm purchaseEffect();
Pcm buildEffect();
Pcm collectEffect();
Pcm fanfareEffect();
Pcm finaleEffect();
Pcm tickEffect();
Pcm achievementEffect();

}  // namespace engine::synth
