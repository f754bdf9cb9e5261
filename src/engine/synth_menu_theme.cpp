#include <vector>

#include "engine/synth_music.h"

// The map's music: a calm waltz in F major at 90 beats a minute, in phrases of four bars (8 s).
// The theme (a1 a2 a3) and a second tune (b1 b2 b3) come in three colours: flute over music-box
// chords, clarinet over a rolling music box, and the music box alone an octave up; an intro and
// a turn without tune let the ear rest.
namespace engine::synth {
namespace {

constexpr Beats kBeat{60.0 / 90};
constexpr int kBeatsPerBar = 3;

struct Phrase {
  std::array<Chord, 4> bars;
  std::vector<Note> tune;
};

enum class Colour { Flute, Clarinet, MusicBox, Bare };

const Instrument kFlute{{{1, 1, 0}, {2, .22f, 0}, {3, .07f, 0}}, .06f, .3f, .15f, 5};
const Instrument kClarinet{
    {{1, 1, 0}, {3, .4f, 0}, {5, .15f, 0}, {2, .08f, 0}}, .05f, .25f, .08f, 4.5f};
const Instrument kMusicBox{{{1, 1, .7f}, {2, .3f, .3f}, {3, .1f, .15f}}, .003f, .25f};
const Instrument kPad{{{1, 1, 0}, {1.004f, .7f, 0}, {2, .2f, 0}}, .6f, .8f};
const Instrument kBass{{{1, 1, 1.2f}, {2, .25f, .4f}}, .01f, .2f};

// The accompaniment of one bar.
void accompany(Score& score, const Chord& chord, double barStart, Colour colour) {
  const bool bare = colour == Colour::Bare;
  score.note(kBass, barStart, kBeat.at(2.5), midiToHz(chord.root), bare ? .25f : .35f, 0);
  for (size_t i = 0; i < chord.tones.size(); ++i) {
    const float hz = midiToHz(chord.tones[i]);
    const float pan = -.4f + .4f * float(i);
    score.note(kPad, barStart, kBeat.at(kBeatsPerBar), hz, .05f, pan);
    if (colour == Colour::Flute) {
      // The music box rolls the chord on the second and third beat, lowest tone first.
      for (int beat = 1; beat < kBeatsPerBar; ++beat)
        score.note(kMusicBox, barStart + kBeat.at(beat) + .015 * double(i), kBeat.at(.8), 2 * hz,
                   .1f, pan);
    } else if (colour != Colour::MusicBox) {
      // Or breaks it upwards, one tone a beat.
      score.note(kMusicBox, barStart + kBeat.at(double(i)), kBeat.at(.9), 2 * hz, .11f, pan);
    }
  }
  if (colour == Colour::Flute || colour == Colour::Clarinet)
    score.kick(barStart, colour == Colour::Flute ? .3f : .2f);
  if (colour == Colour::Flute)
    for (int beat = 1; beat < kBeatsPerBar; ++beat)
      score.hat(barStart + kBeat.at(beat), .09f, .05f, .3f);
}

Score phrase(const Phrase& p, Colour colour) {
  Score score;
  for (size_t bar = 0; bar < p.bars.size(); ++bar)
    accompany(score, p.bars[bar], kBeat.at(double(bar) * kBeatsPerBar), colour);
  switch (colour) {
    case Colour::Flute:
      playLine(score, kFlute, p.tune, kBeat, .97f, .3f, -.1f);
      break;
    case Colour::Clarinet:
      playLine(score, kClarinet, p.tune, kBeat, .95f, .26f, -.1f);
      break;
    case Colour::MusicBox:
      playLine(score, kMusicBox, p.tune, kBeat, .9f, .24f, .1f, 1);
      break;
    case Colour::Bare:
      playLine(score, kClarinet, p.tune, kBeat, .95f, .2f, -.1f);
      break;
  }
  return score;
}

// clang-format off
const Phrase kA1{{kF, kDm, kBb, kC}, {{C5, 2}, {A4, 1}, {D5, 1.5f}, {C5, .5f}, {A4, 1},
                                      {Bb4, 2}, {D5, 1}, {C5, 2.5f}, {Rest, .5f}}};
const Phrase kA2{{kF, kAm, kBb, kC}, {{A4, 1}, {C5, 1}, {F5, 1}, {E5, 2}, {C5, 1},
                                      {D5, 1}, {C5, 1}, {Bb4, 1}, {G4, 2.5f}, {Rest, .5f}}};
const Phrase kA3{{kDm, kBb, kC, kF}, {{A4, 1}, {D5, 1}, {F5, 1}, {F5, 1.5f}, {E5, .5f}, {D5, 1},
                                      {E5, 1}, {G5, 1}, {E5, 1}, {F5, 2.5f}, {Rest, .5f}}};
const Phrase kB1{{kBb, kF, kGm, kC}, {{F5, 2}, {D5, 1}, {C5, 1}, {F5, 1}, {A5, 1},
                                      {G5, 1.5f}, {F5, .5f}, {D5, 1}, {E5, 2.5f}, {Rest, .5f}}};
const Phrase kB2{{kBb, kF, kGm, kC}, {{D5, 1}, {F5, 1}, {Bb5, 1}, {A5, 1.5f}, {G5, .5f}, {F5, 1},
                                      {G5, 1}, {D5, 1}, {Bb4, 1}, {C5, 2.5f}, {Rest, .5f}}};
const Phrase kB3{{kDm, kAm, kBb, kC}, {{A5, 2}, {F5, 1}, {E5, 2}, {C5, 1},
                                     {D5, 1}, {C5, 1}, {Bb4, 1}, {C5, 2}, {Rest, 1}}};
const Phrase kIntro{{kF, kBb, kF, kC}, {}};
const Phrase kTurn{{kDm, kBb, kGm, kC}, {{A4, 3}, {Bb4, 2}, {D5, 1},
                                        {D5, 1.5f}, {C5, .5f}, {Bb4, 1}, {G4, 2}, {Rest, 1}}};
// clang-format on

Section section(const char* name, const Phrase& p, Colour colour) {
  return {name, int(p.bars.size()), [&p, colour] { return phrase(p, colour); }};
}

}  // namespace

MusicForm menuForm() {
  MusicForm form;
  form.barSeconds = kBeat.at(kBeatsPerBar);
  form.gain = .85f;
  form.sections = {
      section("intro", kIntro, Colour::Bare),          // 0
      section("a1 flute", kA1, Colour::Flute),         // 1
      section("a2 flute", kA2, Colour::Flute),         // 2
      section("a3 flute", kA3, Colour::Flute),         // 3
      section("b1 clarinet", kB1, Colour::Clarinet),   // 4
      section("b2 clarinet", kB2, Colour::Clarinet),   // 5
      section("b3 clarinet", kB3, Colour::Clarinet),   // 6
      section("a1 music box", kA1, Colour::MusicBox),  // 7
      section("a2 music box", kA2, Colour::MusicBox),  // 8
      section("a3 music box", kA3, Colour::MusicBox),  // 9
      section("turn", kTurn, Colour::Bare),            // 10
      section("b1 flute", kB1, Colour::Flute),         // 11
      section("b2 flute", kB2, Colour::Flute),         // 12
  };
  form.order = {0, 1, 2, 3, 4, 5, 4, 6, 7, 8, 9, 10, 11, 12, 1, 3};
  return form;
}

}  // namespace engine::synth
