/*
 * Turns bar counts into frame counts, looks up a track's form by name and renders single sections
 * at the form's gain.
 */
#include "engine/music_form.h"

#include <cmath>

#include "engine/synth_music.h"

namespace engine::synth {

int64_t MusicForm::sectionFrames(int section) const {
  return std::llround(sections[size_t(section)].bars * barSeconds * kSampleRate);
}

int64_t MusicForm::loopFrames() const {
  int64_t frames = 0;
  // Sums the rounded lengths: two sections of 100.5 frames give 202, not 201, matching what plays.
  for (int section : order) frames += sectionFrames(section);
  return frames;
}

const MusicForm& musicForm(std::string_view track) {
  static const MusicForm menu = menuForm(), game = gameForm(), none;
  if (track == kMusicMenu) return menu;
  if (track == kMusicGame) return game;
  return none;
}

ScoreRender renderSection(const MusicForm& form, int section) {
  return ScoreRender(form.sections[size_t(section)].compose(), form.sectionFrames(section),
                     form.gain);
}

}  // namespace engine::synth
