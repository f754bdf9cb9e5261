#include "engine/synth_clips.h"
#include "engine/synth_voices.h"

namespace engine::synth {

// A short wooden tick.
Pcm clickEffect() {
  MixBuffer mix(0.09, false);
  const Instrument wood{{{1, 1, .008f}, {2.7f, .5f, .004f}}, .001f, .06f};
  playNote(mix, wood, 0, .004, 1400, 1, 0);
  Noise noise(0xc1c1);
  hat(mix, 0, .015f, .3f, 0, noise);
  return mix.toPcm(.8f);
}

// A soft rising pop.
Pcm click2Effect() {
  MixBuffer mix(0.16, false);
  chirp(mix, 0, .15, 420, 980, .05f, .035f, 1);
  return mix.toPcm(.8f);
}

// A bright chime: a rising major arpeggio of bells with a sparkle on top.
Pcm rightPlaceEffect() {
  MixBuffer mix(1.2, false);
  const Instrument bell{
      {{1, 1, .45f}, {2, .35f, .25f}, {3.01f, .18f, .15f}, {4.2f, .08f, .08f}}, .002f, .6f};
  const int arpeggio[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i)
    playNote(mix, bell, .075 * i, .05, midiToHz(arpeggio[i]), .5f, -.3f + .2f * float(i));
  playNote(mix, bell, .3, .05, midiToHz(100), .15f, .3f);  // E7
  return mix.toPcm(.8f);
}

}  // namespace engine::synth
