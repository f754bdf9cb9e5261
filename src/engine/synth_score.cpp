/*
 * Collects notes and drum hits as closures that write nothing until played, then renders them a
 * batch at a time. ScoreRender owns the score and plays its sounds, in the order they were added,
 * into one mix with room for the tail. Call step until it returns true before take, which reads
 * whatever is mixed so far.
 */
#include "engine/synth_score.h"

#include <algorithm>
#include <utility>

namespace engine::synth {

void Score::note(const Instrument& voice, double start, double length, float hz, float gain,
                 float pan) {
  // The capture copies the instrument, so the caller's voice need not outlive the score.
  sounds_.push_back([=](MixBuffer& mix) { playNote(mix, voice, start, length, hz, gain, pan); });
}

void Score::kick(double start, float gain) {
  sounds_.push_back([=](MixBuffer& mix) { synth::kick(mix, start, gain); });
}

void Score::clap(double start, float gain) {
  sounds_.push_back([=, seed = nextSeed()](MixBuffer& mix) {
    Noise noise(seed);
    synth::clap(mix, start, gain, noise);
  });
}

void Score::hat(double start, float length, float gain, float pan) {
  sounds_.push_back([=, seed = nextSeed()](MixBuffer& mix) {
    Noise noise(seed);
    synth::hat(mix, start, length, gain, pan, noise);
  });
}

uint32_t Score::nextSeed() {
  // Spread the hit numbers over the whole state: small neighbouring seeds start alike.
  return ++hits_ * 2654435761u ^ 0x5eed5eedu;
}

ScoreRender::ScoreRender(Score score, int64_t frames, float gain)
    : score_(std::move(score)),
      frames_(frames),
      gain_(gain),
      mix_((double(frames) + kLongestTail * kSampleRate) / kSampleRate, false) {}

bool ScoreRender::step(size_t sounds) {
  for (; sounds > 0 && !done(); --sounds) score_.play(next_++, mix_);
  return done();
}

Pcm ScoreRender::take() const {
  Pcm pcm = mix_.toPcmAtGain(gain_);
  // The tail ends where its last sound does: silence is not kept.
  size_t end = pcm.samples.size();
  const size_t bodyEnd = size_t(frames_) * kChannels;
  while (end > bodyEnd && pcm.samples[end - 1] == 0) --end;
  // The last sound may be a left sample: an end of 7 becomes 8, keeping left and right paired.
  end += end % kChannels;
  pcm.samples.resize(end);
  return pcm;
}

}  // namespace engine::synth
