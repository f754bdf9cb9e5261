#include <array>
#include <vector>

#include "engine/synth_clips.h"
#include "engine/synth_voices.h"

namespace engine::synth {
namespace {

// MIDI note numbers of the pitches the scores use.
// clang-format off
enum Pitch : int {
  Rest = 0,
  C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
  G3 = 55, A3 = 57, Bb3 = 58, B3 = 59,
  C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70,
  C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
  C6 = 84, D6 = 86,
};
// clang-format on

struct Note {
  int pitch;
  float beats;
};

struct Chord {
  std::array<int, 3> tones;
  int root;
};

const Chord kC{{G3, C4, E4}, C2}, kDm{{A3, D4, F4}, D2}, kEm{{G3, B3, E4}, E2},
    kF{{A3, C4, F4}, F2}, kG{{G3, B3, D4}, G2}, kAm{{A3, C4, E4}, A2}, kBb{{Bb3, D4, F4}, Bb2};

// Plays a line of notes one after the other from start; legato is the share of each note's
// time that it sounds.
void playLine(MixBuffer& mix, const Instrument& voice, const std::vector<Note>& line, double beat,
              float legato, float gain, float pan) {
  double at = 0;
  for (const Note& n : line) {
    if (n.pitch != Rest)
      playNote(mix, voice, at * beat, n.beats * beat * legato, midiToHz(n.pitch), gain, pan);
    at += n.beats;
  }
}

}  // namespace

// The map's theme: a calm waltz in F major, 12 bars at 90 beats a minute (24 s).
Pcm menuTheme() {
  constexpr double kBeat = 60.0 / 90;
  constexpr int kBeatsPerBar = 3;
  const std::vector<Chord> chords{kF, kDm, kBb, kC, kF, kAm, kBb, kC, kDm, kBb, kC, kF};
  const std::vector<Note> melody{
      {C5, 2},    {A4, 1},                // F
      {D5, 1.5f}, {C5, .5f},   {A4, 1},   // Dm
      {Bb4, 2},   {D5, 1},                // Bb
      {C5, 2.5f}, {Rest, .5f},            // C
      {A4, 1},    {C5, 1},     {F5, 1},   // F
      {E5, 2},    {C5, 1},                // Am
      {D5, 1},    {C5, 1},     {Bb4, 1},  // Bb
      {G4, 2.5f}, {Rest, .5f},            // C
      {A4, 1},    {D5, 1},     {F5, 1},   // Dm
      {F5, 1.5f}, {E5, .5f},   {D5, 1},   // Bb
      {E5, 1},    {G5, 1},     {E5, 1},   // C
      {F5, 2.5f}, {Rest, .5f},            // F
  };
  const Instrument flute{{{1, 1, 0}, {2, .22f, 0}, {3, .07f, 0}}, .06f, .3f, .15f, 5};
  const Instrument musicBox{{{1, 1, .7f}, {2, .3f, .3f}, {3, .1f, .15f}}, .003f, .25f};
  const Instrument pad{{{1, 1, 0}, {1.004f, .7f, 0}, {2, .2f, 0}}, .6f, .8f};
  const Instrument bass{{{1, 1, 1.2f}, {2, .25f, .4f}}, .01f, .2f};

  MixBuffer mix(double(chords.size()) * kBeatsPerBar * kBeat, true);
  Noise noise(0x5eed01);
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& chord = chords[bar];
    const double barStart = double(bar) * kBeatsPerBar * kBeat;
    playNote(mix, bass, barStart, 2.5 * kBeat, midiToHz(chord.root), .35f, 0);
    for (size_t i = 0; i < chord.tones.size(); ++i) {
      const float hz = midiToHz(chord.tones[i]);
      const float pan = -.4f + .4f * float(i);
      playNote(mix, pad, barStart, kBeatsPerBar * kBeat, hz, .05f, pan);
      // The music box rolls each chord a little, lowest tone first.
      for (int beat = 1; beat < kBeatsPerBar; ++beat)
        playNote(mix, musicBox, barStart + beat * kBeat + .015 * double(i), .8 * kBeat, 2 * hz, .1f,
                 pan);
    }
    kick(mix, barStart, .3f);
    for (int beat = 1; beat < kBeatsPerBar; ++beat)
      hat(mix, barStart + beat * kBeat, .09f, .05f, .3f, noise);
  }
  playLine(mix, flute, melody, kBeat, .97f, .3f, -.1f);
  return mix.toPcm(.7f);
}

// The zoos' theme: a bouncy tune in C major, 16 bars at 128 beats a minute (30 s).
Pcm gameTheme() {
  constexpr double kBeat = 60.0 / 128;
  constexpr int kBeatsPerBar = 4;
  // One chord for each half bar.
  const std::vector<Chord> chords{
      kC, kC, kG, kG, kAm, kAm, kF,  kF,  kC, kC, kG, kG, kF, kG, kC, kC,
      kF, kF, kG, kG, kEm, kEm, kAm, kAm, kF, kF, kG, kG, kF, kG, kC, kC,
  };
  const std::vector<Note> melody{
      {E5, .5f}, {G5, .5f}, {C6, 1},   {G5, 1},   {E5, 1},  // C
      {D5, .5f}, {G5, .5f}, {B5, 1},   {A5, 1},   {G5, 1},  // G
      {C6, 1},   {B5, .5f}, {A5, .5f}, {E5, 2},             // Am
      {F5, 1},   {A5, 1},   {G5, 1},   {F5, 1},             // F
      {E5, .5f}, {G5, .5f}, {C6, 1},   {D6, 1},   {C6, 1},  // C
      {B5, 1},   {G5, 1},   {D5, 1},   {G5, 1},             // G
      {A5, 1},   {F5, 1},   {G5, 1},   {B5, 1},             // F G
      {C6, 3},   {Rest, 1},                                 // C
      {A5, 1},   {A5, .5f}, {G5, .5f}, {F5, 1},   {A5, 1},  // F
      {G5, 1},   {G5, .5f}, {F5, .5f}, {D5, 1},   {G5, 1},  // G
      {E5, 1},   {G5, 1},   {B5, 1},   {G5, 1},             // Em
      {A5, 2},   {C6, 1},   {A5, 1},                        // Am
      {F5, 1},   {A5, 1},   {C6, 1},   {A5, 1},             // F
      {G5, 1},   {B5, 1},   {D6, 1},   {B5, 1},             // G
      {C6, 1},   {A5, 1},   {B5, 1},   {D6, 1},             // F G
      {C6, 2},   {G5, 1},   {E5, .5f}, {D5, .5f},           // C
  };
  const Instrument lead{
      {{1, 1, .9f}, {2, .3f, .6f}, {3, .22f, .5f}, {4, .08f, .4f}, {5, .06f, .3f}},
      .01f,
      .08f,
      .1f,
      6};
  const Instrument pluck{{{1, 1, .18f}, {2, .4f, .1f}, {3, .15f, .06f}}, .004f, .05f};
  const Instrument bass{{{1, 1, .5f}, {2, .45f, .25f}, {3, .15f, .15f}}, .005f, .05f};

  constexpr double kHalfBar = kBeatsPerBar / 2 * kBeat;
  MixBuffer mix(double(chords.size()) * kHalfBar, true);
  Noise noise(0x5eed02);
  for (size_t half = 0; half < chords.size(); ++half) {
    const Chord& chord = chords[half];
    for (int beat = 0; beat < kBeatsPerBar / 2; ++beat) {
      const double at = double(half) * kHalfBar + beat * kBeat;
      // Bass bounces between the root and its octave; chords land on the off-beats.
      playNote(mix, bass, at, .45 * kBeat, midiToHz(chord.root), .3f, 0);
      playNote(mix, bass, at + kBeat / 2, .4 * kBeat, midiToHz(chord.root + 12), .22f, 0);
      for (size_t i = 0; i < chord.tones.size(); ++i)
        playNote(mix, pluck, at + kBeat / 2, .35 * kBeat, midiToHz(chord.tones[i] + 12), .08f,
                 -.3f + .3f * float(i));
      if (beat == 0)
        kick(mix, at, .5f);
      else
        clap(mix, at, .2f, noise);
      hat(mix, at, .04f, .04f, .35f, noise);
      hat(mix, at + kBeat / 2, .06f, .08f, .35f, noise);
    }
  }
  playLine(mix, lead, melody, kBeat, .85f, .22f, 0);
  return mix.toPcm(.7f);
}

}  // namespace engine::synth
