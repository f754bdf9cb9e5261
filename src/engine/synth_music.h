#pragma once
#include <array>
#include <vector>

#include "engine/music_form.h"

// What the two music tracks are written with: pitches, chords and lines of notes, set down
// as scores in beats.
namespace engine::synth {

// MIDI note numbers of the pitches the scores use.
// clang-format off
enum Pitch : int {
  Rest = 0,
  C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
  G3 = 55, A3 = 57, Bb3 = 58, B3 = 59,
  C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, B4 = 71,
  C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, Bb5 = 82, B5 = 83,
  C6 = 84, D6 = 86,
};
// clang-format on

struct Note {
  int pitch;
  float beats;
};

struct Chord {
  std::array<int, 3> tones;  // close position around middle C
  int root;                  // for the bass
};

inline const Chord kC{{G3, C4, E4}, C2}, kDm{{A3, D4, F4}, D2}, kEm{{G3, B3, E4}, E2},
    kF{{A3, C4, F4}, F2}, kG{{G3, B3, D4}, G2}, kAm{{A3, C4, E4}, A2}, kBb{{Bb3, D4, F4}, Bb2},
    kGm{{G3, Bb3, D4}, G2};

// A time in a score, counted in beats.
struct Beats {
  double seconds;  // of one beat
  double at(double beats) const { return beats * seconds; }
};

// Sets a line of notes one after the other from the score's start, shifted by `octaves`;
// legato is the share of each note's time that it sounds.
void playLine(Score& score, const Instrument& voice, const std::vector<Note>& line, Beats beat,
              float legato, float gain, float pan, int octaves = 0);

MusicForm menuForm();
MusicForm gameForm();

}  // namespace engine::synth
