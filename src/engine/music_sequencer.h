#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/synth.h"

namespace engine::synth {

struct MusicForm;

// Walks a track's order slot by slot. Each slot sounds its section's bars with the tail of
// the slot before mixed over their start, so the notes ring on across every join, the join
// from the last slot back to the first included.
class MusicSequencer {
 public:
  // A rendered section (its bars, then its tail), or null while it is not rendered.
  using Sections = std::function<const Pcm*(int section)>;

  // sectionFrames: the length of each section's bars; order: the sections in play order.
  MusicSequencer(std::vector<int64_t> sectionFrames, std::vector<int> order, bool loop);
  MusicSequencer(const MusicForm& form, bool loop);

  // Writes the next frames to out (interleaved stereo). A slot whose section is not rendered
  // yet holds: silence until it is, then it starts where it stood.
  void mix(int16_t* out, size_t frames, const Sections& sections);

  // Without loop the order ends once the last slot's tail has rung out.
  bool ended() const { return ended_; }
  size_t slot() const { return slot_; }
  // The sections the next frames need, the most urgent first: this slot's, the one before
  // (its tail), the next slot's.
  std::vector<int> needed() const;

 private:
  bool inTail() const { return slot_ == order_.size(); }
  int previous() const;  // the section of the slot before, or -1
  void advance();

  std::vector<int64_t> frames_;
  std::vector<int> order_;
  bool loop_;
  size_t slot_ = 0;
  int64_t offset_ = 0;  // frames of the slot already played
  bool looped_ = false;
  bool ended_ = false;
};

}  // namespace engine::synth
