/*
 * Lays a tune into a score as single notes, turning beats into seconds; a rest adds no sound but
 * still moves the time on.
 */
#include "engine/synth_music.h"

namespace engine::synth {

void playLine(Score& score, const Instrument& voice, const std::vector<Note>& line, Beats beat,
              float legato, float gain, float pan, int octaves) {
  double at = 0;
  for (const Note& n : line) {
    if (n.pitch != Rest)
      score.note(voice, beat.at(at), beat.at(n.beats) * legato, midiToHz(n.pitch + 12 * octaves),
                 gain, pan);
    at += n.beats;
  }
}

}  // namespace engine::synth
