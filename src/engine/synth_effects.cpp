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

// An achievement earned: two soft vibraphone strokes a fourth apart, then a high bell that
// rings out over a plucked chord, lighter than a celebration's fanfare.
Pcm achievementEffect() {
  MixBuffer mix(1.1, false);
  const Instrument vibes{{{1, 1, .5f}, {4, .25f, .15f}, {10, .05f, .05f}}, .002f, .3f, .04f, 5};
  const Instrument bell{{{1, 1, .6f}, {2.4f, .3f, .3f}, {5.95f, .12f, .12f}}, .002f, .6f};
  const Instrument pluck{{{1, 1, .2f}, {2, .4f, .1f}, {3, .15f, .06f}}, .003f, .12f};
  playNote(mix, vibes, 0, .1, midiToHz(79), .5f, -.2f);   // G5
  playNote(mix, vibes, .11, .1, midiToHz(84), .5f, .2f);  // C6
  playNote(mix, bell, .24, .08, midiToHz(91), .35f, 0);   // G6
  for (int pitch : {72, 76, 79}) playNote(mix, pluck, .24, .1, midiToHz(pitch), .18f, -.1f);
  return mix.toPcm(.75f);
}

}  // namespace engine::synth

namespace engine::synth {
namespace {

// A small metal coin: a bright strike with inharmonic overtones that die fast.
Instrument coin(float ring) {
  return {{{1, 1, ring}, {2.76f, .35f, ring / 3}, {5.4f, .12f, ring / 6}}, .001f, .05f};
}

}  // namespace

// A soft, short coin for a tap on the zoo: low in level and quickly gone, so a hundred taps in
// a row stay pleasant.
Pcm tapEffect() {
  MixBuffer mix(0.22, false);
  playNote(mix, coin(.05f), 0, .02, midiToHz(88), .6f, 0);      // E6
  playNote(mix, coin(.06f), .045, .02, midiToHz(95), .45f, 0);  // B6
  return mix.toPcm(.55f);
}

// A brighter coin for a purchase: two coins a fifth apart with a short shimmer over them.
Pcm purchaseEffect() {
  MixBuffer mix(0.5, false);
  playNote(mix, coin(.12f), 0, .03, midiToHz(91), .8f, -.2f);   // G6
  playNote(mix, coin(.16f), .07, .03, midiToHz(98), .7f, .2f);  // D7
  Noise noise(0xc01d);
  hat(mix, .07, .25f, .08f, .1f, noise);
  return mix.toPcm(.8f);
}

// A new habitat: a wooden knock, then a plucked rising triad.
Pcm buildEffect() {
  MixBuffer mix(0.8, false);
  kick(mix, 0, .5f);
  const Instrument pluck{{{1, 1, .25f}, {2, .45f, .12f}, {3, .2f, .07f}}, .003f, .1f};
  const int triad[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    playNote(mix, pluck, .06 + .07 * i, .12, midiToHz(triad[i]), .5f, -.3f + .2f * float(i));
  return mix.toPcm(.8f);
}

// Money collected: a run of coins falling into a heap, each a little lower.
Pcm collectEffect() {
  MixBuffer mix(0.7, false);
  const int pitches[] = {96, 93, 91, 88, 86};  // C7 A6 G6 E6 D6
  for (int i = 0; i < 5; ++i)
    playNote(mix, coin(.1f), .055 * i, .02, midiToHz(pitches[i]), .7f - .08f * float(i),
             i % 2 ? .25f : -.25f);
  return mix.toPcm(.8f);
}

// A celebration: a brass call G4 C5 E5 rising into a held G5 over a C major chord and a
// cymbal swell.
Pcm fanfareEffect() {
  MixBuffer mix(2.0, false);
  const Instrument brass{
      {{1, 1, 0}, {2, .6f, 0}, {3, .4f, 0}, {4, .22f, 0}, {5, .1f, 0}}, .03f, .25f, .12f, 5.5f};
  const Instrument bell{{{1, 1, .5f}, {2, .3f, .25f}, {3.01f, .15f, .12f}}, .002f, .5f};
  const struct {
    int pitch;
    double at, length;
  } call[] = {{67, 0, .12}, {72, .15, .12}, {76, .3, .12}, {79, .45, .85}};
  for (const auto& n : call) playNote(mix, brass, n.at, n.length, midiToHz(n.pitch), .4f, 0);
  for (int pitch : {60, 64, 67}) playNote(mix, brass, .45, .85, midiToHz(pitch), .15f, -.3f);
  for (int pitch : {84, 88, 91}) playNote(mix, bell, .45, .1, midiToHz(pitch), .12f, .3f);
  kick(mix, .45, .4f);
  Noise noise(0xfa4f);
  hat(mix, .45, 1.2f, .12f, 0, noise);
  return mix.toPcm(.8f);
}

// A season's end: a brass tune of two phrases climbing to the octave over held chords, bells
// answering each phrase, a drum roll into the last chord and a long cymbal.
Pcm finaleEffect() {
  MixBuffer mix(6.2, false);
  const Instrument brass{
      {{1, 1, 0}, {2, .6f, 0}, {3, .4f, 0}, {4, .22f, 0}, {5, .1f, 0}}, .03f, .3f, .12f, 5.5f};
  const Instrument bell{{{1, 1, .6f}, {2, .3f, .3f}, {3.01f, .15f, .15f}}, .002f, .7f};
  const struct {
    int pitch;
    double at, length;
  } tune[] = {{67, 0, .2},    {72, .25, .2}, {76, .5, .2},  {79, .75, .5},  {76, 1.3, .2},
              {79, 1.55, .2}, {84, 1.8, .9}, {81, 2.8, .2}, {79, 3.05, .2}, {77, 3.3, .2},
              {76, 3.55, .2}, {74, 3.8, .2}, {72, 4.05, .9}};
  for (const auto& n : tune) playNote(mix, brass, n.at, n.length, midiToHz(n.pitch), .35f, 0);
  const struct {
    double at, length;
    int root;
  } chords[] = {{0, 1.2, 48}, {1.3, 1.4, 53}, {2.8, 1.2, 55}, {4.05, .9, 48}};
  for (const auto& c : chords)
    for (const int step : {0, 4, 7, 12})  // major chords: C, F, G, C
      playNote(mix, brass, c.at, c.length, midiToHz(c.root + step), .1f, -.3f);
  for (const double at : {.75, 1.8, 4.05})
    for (const int pitch : {84, 88, 91, 96}) playNote(mix, bell, at, .1, midiToHz(pitch), .1f, .3f);
  Noise noise(0xf1a1);
  for (int hit = 0; hit < 8; ++hit)
    hat(mix, 3.55 + .06 * hit, .05f, .05f + .01f * float(hit), 0, noise);
  kick(mix, 4.05, .5f);
  hat(mix, 4.05, 1.6f, .14f, 0, noise);
  return mix.toPcm(.8f);
}

// The wheel's pointer passing a peg: a tiny plastic tick.
Pcm tickEffect() {
  MixBuffer mix(0.04, false);
  const Instrument flap{{{1, 1, .004f}, {3.3f, .4f, .002f}}, .0005f, .02f};
  playNote(mix, flap, 0, .003, 2200, 1, 0);
  return mix.toPcm(.5f);
}

}  // namespace engine::synth
