#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/synth_score.h"

// The form of a music track: a few sections of a few bars each (phrases of the tune in
// different arrangements) and the order they play in. The order is long, so the track plays
// for minutes before it repeats, while only the sections are rendered, each on its own and
// only shortly before it plays.
namespace engine::synth {

struct Section {
  const char* name;
  int bars;
  std::function<Score()> compose;
};

struct MusicForm {
  double barSeconds = 0;
  // The track's level, the same for every section, so no join changes the loudness.
  float gain = 0;
  std::vector<Section> sections;
  std::vector<int> order;  // indexes into sections

  int64_t sectionFrames(int section) const;
  int64_t loopFrames() const;  // the whole order, until it starts again
  double loopSeconds() const { return double(loopFrames()) / kSampleRate; }
};

// The form of a music track (kMusicMenu, kMusicGame); an empty form for any other name.
const MusicForm& musicForm(std::string_view track);

// Renders one section of a form: its bars, then the tail its last notes ring on into.
ScoreRender renderSection(const MusicForm& form, int section);

}  // namespace engine::synth
