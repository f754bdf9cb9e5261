// The sequencer on tiny sections whose every sample tells where it came from, so a tail mixed
// a frame early or late, a slot skipped or a loop that wraps wrongly shows in the numbers.
#include "engine/music_sequencer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace synth = engine::synth;

namespace {

// A section of `frames` frames of `body` followed by a tail of `tail` frames of `ring`, the
// same on both channels.
synth::Pcm section(int frames, int16_t body, int tail, int16_t ring) {
  synth::Pcm pcm;
  for (int i = 0; i < frames + tail; ++i)
    pcm.samples.insert(pcm.samples.end(), 2, i < frames ? body : ring);
  return pcm;
}

struct Fixture {
  // Section 0: three frames of 1 ringing two frames of 10; section 1: two frames of 2 ringing
  // one frame of 20.
  std::map<int, synth::Pcm> rendered{{0, section(3, 1, 2, 10)}, {1, section(2, 2, 1, 20)}};
  synth::MusicSequencer::Sections sections() {
    return [this](int s) -> const synth::Pcm* {
      auto it = rendered.find(s);
      return it == rendered.end() ? nullptr : &it->second;
    };
  }
  // The left channel of the next frames.
  std::vector<int> next(synth::MusicSequencer& sequencer, size_t frames) {
    std::vector<int16_t> out(frames * 2, -1);
    sequencer.mix(out.data(), frames, sections());
    std::vector<int> left;
    for (size_t f = 0; f < frames; ++f) {
      EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "the channels part at frame " << f;
      left.push_back(out[2 * f]);
    }
    return left;
  }
};

TEST(MusicSequencerTest, EachSlotSoundsOverTheTailOfTheOneBeforeAndTheLoopWraps) {
  Fixture f;
  synth::MusicSequencer sequencer({3, 2}, {0, 1, 0}, true);
  // 0 alone at the start; 1 over 0's tail; 0 over 1's tail; then 0 again over its own tail.
  const std::vector<int> expected{1, 1, 1, 12, 12, 21, 1, 1, 11, 11, 1, 12, 12};
  // Mixed in pieces of different sizes, so a piece boundary never matters.
  std::vector<int> heard;
  for (size_t piece : {1, 4, 2, 6}) {
    const std::vector<int> part = f.next(sequencer, piece);
    heard.insert(heard.end(), part.begin(), part.end());
  }
  EXPECT_EQ(heard, expected);
  EXPECT_FALSE(sequencer.ended());
}

TEST(MusicSequencerTest, WithoutLoopTheLastTailRingsOutAndTheOrderEnds) {
  Fixture f;
  synth::MusicSequencer sequencer({3, 2}, {0, 1}, false);
  EXPECT_EQ(f.next(sequencer, 8), (std::vector<int>{1, 1, 1, 12, 12, 20, 0, 0}));
  EXPECT_TRUE(sequencer.ended());
  EXPECT_TRUE(sequencer.needed().empty());
}

TEST(MusicSequencerTest, ASlotWhoseSectionIsNotRenderedHoldsInSilenceAndGoesOnFromThere) {
  Fixture f;
  const synth::Pcm second = f.rendered.at(1);
  f.rendered.erase(1);
  synth::MusicSequencer sequencer({3, 2}, {0, 1}, true);
  EXPECT_EQ(f.next(sequencer, 5), (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_EQ(f.next(sequencer, 2), (std::vector<int>{0, 0})) << "still held";
  f.rendered.emplace(1, second);
  EXPECT_EQ(f.next(sequencer, 3), (std::vector<int>{12, 12, 21}));
}

TEST(MusicSequencerTest, NeedsThisSlotThenTheOneBeforeThenTheNext) {
  Fixture f;
  synth::MusicSequencer sequencer({3, 2}, {0, 1, 0, 1}, true);
  EXPECT_EQ(sequencer.needed(), (std::vector<int>{0, 1})) << "nothing before the first slot";
  f.next(sequencer, 3);
  EXPECT_EQ(sequencer.needed(), (std::vector<int>{1, 0, 0}));
  f.next(sequencer, 5);
  EXPECT_EQ(sequencer.slot(), 3u);
  EXPECT_EQ(sequencer.needed(), (std::vector<int>{1, 0, 0})) << "the loop's start comes next";
}

TEST(MusicSequencerTest, AnEmptyOrderIsSilentAndEnded) {
  Fixture f;
  synth::MusicSequencer sequencer({3}, {}, true);
  EXPECT_TRUE(sequencer.ended());
  EXPECT_EQ(f.next(sequencer, 2), (std::vector<int>{0, 0}));
}

}  // namespace
