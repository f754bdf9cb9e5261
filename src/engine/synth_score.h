#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/synth_voices.h"

// A piece of music as a list of sounds (notes and drum hits) instead of samples, so it can be
// rendered a few sounds at a time: the work can stop or wait between any two sounds.
namespace engine::synth {

class Score {
 public:
  void note(const Instrument& voice, double start, double length, float hz, float gain, float pan);
  void kick(double start, float gain);
  void clap(double start, float gain);
  void hat(double start, float length, float gain, float pan);

  size_t size() const { return sounds_.size(); }
  void play(size_t sound, MixBuffer& mix) const { sounds_[sound](mix); }

 private:
  // Each hit gets a noise of its own, so a hit sounds the same whichever sounds came before.
  uint32_t nextSeed();

  std::vector<std::function<void(MixBuffer&)>> sounds_;
  uint32_t hits_ = 0;
};

// Renders a score of `frames` frames plus the tail its last notes ring on into (what lies
// beyond the score's end until the sound has died away), scaled by a fixed gain.
class ScoreRender {
 public:
  static constexpr double kLongestTail = 2.5;  // seconds

  ScoreRender(Score score, int64_t frames, float gain);
  // Adds up to `sounds` more sounds; true once every sound is in.
  bool step(size_t sounds);
  bool done() const { return next_ == score_.size(); }
  // The samples once done: the score's frames, then the tail up to its last sound.
  Pcm take() const;

 private:
  Score score_;
  int64_t frames_;
  float gain_;
  MixBuffer mix_;
  size_t next_ = 0;
};

}  // namespace engine::synth
