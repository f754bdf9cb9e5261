/*
 * Writes out the game track as data and the rules that turn it into scores. gameForm() lists the
 * sections and the order they play in; each section holds a function that builds its score only
 * when called. That function is phrase(), which lays down accompany() for every beat and then, for
 * the two colours that carry the tune, the melody on top. One phrase can therefore serve several
 * sections in different colours.
 */
#include <vector>

#include "engine/synth_music.h"

// The zoos' music: a bouncy tune in C major at 128 beats a minute, in phrases of four bars
// (7.5 s) with a chord every half bar. The theme (g1 to g4) and a bridge (h1 h2) are played
// by the lead or by a marimba over lighter drums; two grooves without tune give a break.
namespace engine::synth {
namespace {

// kBeat turns beats into seconds: one beat is 60 / 128 = .46875 s, so a bar lasts 1.875 s.
constexpr Beats kBeat{60.0 / 128};
constexpr int kBeatsPerBar = 4;
// Also the number of chords in a phrase. Eight half bars are four bars, or 16 beats.
constexpr int kHalfBars = 8;

// Note lengths are in beats, and a tune that is not empty fills the 16 beats of its chords, rests
// included. Keep that sum when changing notes, or the melody drifts from the harmony.
struct Phrase {
  std::array<Chord, kHalfBars> chords;
  std::vector<Note> tune;
};

// Decides who plays the tune and how full the accompaniment is. Lead and Marimba play the phrase's
// tune; Groove and Intro use its chords alone.
enum class Colour { Lead, Marimba, Groove, Intro };

const Instrument kLead{{{1, 1, .9f}, {2, .3f, .6f}, {3, .22f, .5f}, {4, .08f, .4f}, {5, .06f, .3f}},
                       .01f,
                       .08f,
                       .1f,
                       6};
const Instrument kMarimba{{{1, 1, .35f}, {3.9f, .22f, .06f}, {9.8f, .05f, .02f}}, .002f, .12f};
const Instrument kPluck{{{1, 1, .18f}, {2, .4f, .1f}, {3, .15f, .06f}}, .004f, .05f};
const Instrument kBass{{{1, 1, .5f}, {2, .45f, .25f}, {3, .15f, .15f}}, .005f, .05f};

// The accompaniment of one beat.
void accompany(Score& score, const Chord& chord, int beatOfPhrase, Colour colour) {
  const double at = kBeat.at(beatOfPhrase);
  // A chord lasts two beats, so even beats are those on which a new one starts.
  const bool onHalfBar = beatOfPhrase % 2 == 0;
  const double offBeat = at + kBeat.at(.5);
  // The intro builds up: the bass keeps to the root, the chords come in halfway.
  const bool intro = colour == Colour::Intro;
  score.note(kBass, at, kBeat.at(.45), midiToHz(chord.root), .3f, 0);
  if (!intro) score.note(kBass, offBeat, kBeat.at(.4), midiToHz(chord.root + 12), .22f, 0);
  // kHalfBars serves here as a beat number: beat 8 of 16 is the start of the third bar. The tones
  // of the chord are spread from left to right in steps of .3.
  if (!intro || beatOfPhrase >= kHalfBars)
    for (size_t i = 0; i < chord.tones.size(); ++i)
      score.note(kPluck, offBeat, kBeat.at(.35), midiToHz(chord.tones[i] + 12), .08f,
                 -.3f + .3f * float(i));
  if (colour == Colour::Groove) {
    // A broken chord two octaves up fills the place of the tune.
    const int tone = chord.tones[size_t(beatOfPhrase % 3)] + 24;
    // The tone index runs 0, 1, 2, 0 across beats while the chord changes every two, so the
    // pattern does not restart with each chord. The off-beat answers an octave lower from the
    // other side.
    score.note(kMarimba, at, kBeat.at(.4), midiToHz(tone), .12f, .35f);
    score.note(kMarimba, offBeat, kBeat.at(.4), midiToHz(tone - 12), .09f, -.35f);
  }
  // The kick falls on beats 1 and 3 of a bar and the clap on 2 and 4. Marimba and Intro leave the
  // clap out, which keeps them lighter.
  if (onHalfBar)
    score.kick(at, .5f);
  else if (colour == Colour::Lead || colour == Colour::Groove)
    score.clap(at, .2f);
  score.hat(at, .04f, .04f, .35f);
  score.hat(offBeat, .06f, intro ? .05f : .08f, .35f);
}

Score phrase(const Phrase& p, Colour colour) {
  Score score;
  // Runs over 8 * 4 / 2 = 16 beats, two to a chord: beat 5 takes chord 2.
  for (int beat = 0; beat < kHalfBars * kBeatsPerBar / 2; ++beat)
    accompany(score, p.chords[size_t(beat / 2)], beat, colour);
  if (colour == Colour::Lead) playLine(score, kLead, p.tune, kBeat, .85f, .22f, 0);
  if (colour == Colour::Marimba) playLine(score, kMarimba, p.tune, kBeat, .9f, .3f, 0);
  return score;
}

// clang-format off
const Phrase kG1{{kC, kC, kG, kG, kAm, kAm, kF, kF},
                 {{E5, .5f}, {G5, .5f}, {C6, 1}, {G5, 1}, {E5, 1},
                  {D5, .5f}, {G5, .5f}, {B5, 1}, {A5, 1}, {G5, 1},
                  {C6, 1}, {B5, .5f}, {A5, .5f}, {E5, 2},
                  {F5, 1}, {A5, 1}, {G5, 1}, {F5, 1}}};
const Phrase kG2{{kC, kC, kG, kG, kF, kG, kC, kC},
                 {{E5, .5f}, {G5, .5f}, {C6, 1}, {D6, 1}, {C6, 1},
                  {B5, 1}, {G5, 1}, {D5, 1}, {G5, 1},
                  {A5, 1}, {F5, 1}, {G5, 1}, {B5, 1},
                  {C6, 3}, {Rest, 1}}};
const Phrase kG3{{kF, kF, kG, kG, kEm, kEm, kAm, kAm},
                 {{A5, 1}, {A5, .5f}, {G5, .5f}, {F5, 1}, {A5, 1},
                  {G5, 1}, {G5, .5f}, {F5, .5f}, {D5, 1}, {G5, 1},
                  {E5, 1}, {G5, 1}, {B5, 1}, {G5, 1},
                  {A5, 2}, {C6, 1}, {A5, 1}}};
// Ends on two half-beat notes that lead into whatever follows, here either the bridge or the
// loop's start.
const Phrase kG4{{kF, kF, kG, kG, kF, kG, kC, kC},
                 {{F5, 1}, {A5, 1}, {C6, 1}, {A5, 1},
                  {G5, 1}, {B5, 1}, {D6, 1}, {B5, 1},
                  {C6, 1}, {A5, 1}, {B5, 1}, {D6, 1},
                  {C6, 2}, {G5, 1}, {E5, .5f}, {D5, .5f}}};
const Phrase kH1{{kAm, kAm, kF, kF, kC, kC, kG, kG},
                 {{A5, 1.5f}, {G5, .5f}, {E5, 1}, {C5, 1},
                  {F5, 1.5f}, {E5, .5f}, {C5, 1}, {A4, 1},
                  {G5, 1.5f}, {E5, .5f}, {C5, 1}, {E5, 1},
                  {D5, 3}, {Rest, 1}}};
const Phrase kH2{{kAm, kAm, kF, kF, kDm, kDm, kG, kG},
                 {{A5, 1.5f}, {B5, .5f}, {C6, 1}, {A5, 1},
                  {F5, 1.5f}, {G5, .5f}, {A5, 1}, {F5, 1},
                  {D5, 1}, {F5, 1}, {A5, 1}, {C6, 1},
                  {B5, 2}, {G5, 1}, {Rest, 1}}};
// The grooves have no tune because phrase() never reads one for that colour.
const Phrase kK1{{kC, kC, kAm, kAm, kF, kF, kG, kG}, {}};
const Phrase kK2{{kF, kF, kG, kG, kEm, kEm, kG, kG}, {}};
// clang-format on

Section section(const char* name, const Phrase& p, Colour colour) {
  // The phrase is captured by reference and read when the section is rendered, so it must be one
  // of the constants above; a temporary would be gone by then.
  return {name, kHalfBars / 2, [&p, colour] { return phrase(p, colour); }};
}

}  // namespace

MusicForm gameForm() {
  MusicForm form;
  form.barSeconds = kBeat.at(kBeatsPerBar);
  form.gain = .8f;
  form.sections = {
      section("intro", kG1, Colour::Intro),         // 0
      section("g1 lead", kG1, Colour::Lead),        // 1
      section("g2 lead", kG2, Colour::Lead),        // 2
      section("g3 lead", kG3, Colour::Lead),        // 3
      section("g4 lead", kG4, Colour::Lead),        // 4
      section("h1 marimba", kH1, Colour::Marimba),  // 5
      section("h2 marimba", kH2, Colour::Marimba),  // 6
      section("g1 marimba", kG1, Colour::Marimba),  // 7
      section("g2 marimba", kG2, Colour::Marimba),  // 8
      section("k1 groove", kK1, Colour::Groove),    // 9
      section("k2 groove", kK2, Colour::Groove),    // 10
      section("h1 lead", kH1, Colour::Lead),        // 11
      section("h2 lead", kH2, Colour::Lead),        // 12
  };
  // These are indexes into sections, so inserting or moving a section means renumbering them. The
  // 17 entries of 7.5 s make a loop of 127.5 s, with the theme on the lead both after the intro
  // and at the end.
  form.order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};
  return form;
}

}  // namespace engine::synth
