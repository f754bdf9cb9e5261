// The two music tracks as the game plays them: long before they repeat, every section's tail
// within what the sequencer mixes, and no click at any join.
#include "engine/music_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/music_sequencer.h"
#include "engine/synth.h"

namespace synth = engine::synth;

namespace {

// Each loop rendered once for all tests: minutes of samples.
const synth::Pcm& loopOf(std::string_view track) {
  static std::map<std::string_view, synth::Pcm> loops;
  auto it = loops.find(track);
  if (it == loops.end()) it = loops.emplace(track, synth::renderLoop(track)).first;
  return it->second;
}

// The largest jump between neighbouring samples of either channel in frames [from, to).
int largestStep(const synth::Pcm& pcm, size_t from, size_t to) {
  int largest = 0;
  for (size_t f = std::max<size_t>(from, 1); f < std::min(to, pcm.frames()); ++f)
    for (size_t c = 0; c < 2; ++c)
      largest = std::max(largest, std::abs(pcm.samples[f * 2 + c] - pcm.samples[(f - 1) * 2 + c]));
  return largest;
}

// The step that only one in a thousand neighbouring samples exceeds: how the music moves.
int usualLargeStep(const synth::Pcm& pcm) {
  std::vector<int> steps;
  for (size_t f = 1; f < pcm.frames(); f += 7)
    steps.push_back(std::abs(pcm.samples[f * 2] - pcm.samples[(f - 1) * 2]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  return steps[steps.size() * 999 / 1000];
}

class MusicTrackTest : public ::testing::TestWithParam<std::string_view> {
 protected:
  const synth::MusicForm& form() const { return synth::musicForm(GetParam()); }
};

TEST_P(MusicTrackTest, PlaysAtLeastTwoMinutesBeforeItRepeats) {
  EXPECT_GE(form().loopSeconds(), 120);
  std::set<int> used(form().order.begin(), form().order.end());
  EXPECT_EQ(used.size(), form().sections.size()) << "a section that never plays";
  for (int s : form().order) ASSERT_TRUE(s >= 0 && s < int(form().sections.size()));
  for (size_t i = 1; i < form().order.size(); ++i)
    EXPECT_NE(form().order[i], form().order[i - 1]) << "the same section twice in a row";

  // Walked by the sequencer, the order comes back to its first slot after exactly the loop.
  std::vector<synth::Pcm> silent;
  for (size_t s = 0; s < form().sections.size(); ++s) {
    silent.emplace_back();
    silent.back().samples.resize(size_t(form().sectionFrames(int(s))) * 2);
  }
  synth::MusicSequencer sequencer(form(), true);
  std::vector<int16_t> out(size_t(form().loopFrames() - 1) * 2);
  auto sections = [&](int s) { return &silent[size_t(s)]; };
  sequencer.mix(out.data(), out.size() / 2, sections);
  EXPECT_EQ(sequencer.slot(), form().order.size() - 1) << "one frame before the loop's end";
  sequencer.mix(out.data(), 1, sections);
  EXPECT_EQ(sequencer.slot(), 0u);
}

TEST_P(MusicTrackTest, EverySectionRingsOutWithinWhatTheNextOneCarries) {
  int64_t shortest = INT64_MAX;
  for (size_t s = 0; s < form().sections.size(); ++s)
    shortest = std::min(shortest, form().sectionFrames(int(s)));
  for (size_t s = 0; s < form().sections.size(); ++s) {
    SCOPED_TRACE(form().sections[s].name);
    synth::ScoreRender render = synth::renderSection(form(), int(s));
    ASSERT_TRUE(render.step(SIZE_MAX));
    const synth::Pcm pcm = render.take();
    const int64_t tail = int64_t(pcm.frames()) - form().sectionFrames(int(s));
    EXPECT_GE(tail, 0);
    // The render keeps the tail up to its last sound: one that fills the room was cut off.
    EXPECT_LT(tail, std::llround(synth::ScoreRender::kLongestTail * synth::kSampleRate) - 100);
    EXPECT_LT(tail, shortest);
  }
}

TEST_P(MusicTrackTest, TheLoopIsAudibleUnclippedAndClickFreeAtEveryJoin) {
  const synth::Pcm& loop = loopOf(GetParam());
  ASSERT_EQ(int64_t(loop.frames()), form().loopFrames());
  int loudest = 0;
  for (int16_t s : loop.samples) loudest = std::max(loudest, std::abs(int(s)));
  EXPECT_GT(loudest, 16000);
  EXPECT_LT(loudest, 32000) << "clipped where sections overlap";

  const int usual = usualLargeStep(loop);
  size_t join = 0;
  for (int s : form().order) {
    SCOPED_TRACE("the join before slot of " + std::string(form().sections[size_t(s)].name));
    EXPECT_LE(largestStep(loop, join > 2 ? join - 2 : 0, join + 3), usual);
    join += size_t(form().sectionFrames(s));
  }
  // The end leads into the start as any neighbouring samples do.
  for (size_t c = 0; c < 2; ++c)
    EXPECT_LE(std::abs(loop.samples[c] - loop.samples[loop.samples.size() - 2 + c]), usual);
}

TEST_P(MusicTrackTest, ASectionRendersTheSameSamplesWhereverItsStepsEnd) {
  auto rendered = [this](bool inSteps) {
    synth::ScoreRender render = synth::renderSection(form(), 1);
    for (size_t step = 1; !render.step(inSteps ? step : SIZE_MAX); ++step) {
    }
    return render.take().samples;
  };
  EXPECT_EQ(rendered(true), rendered(false));
}

INSTANTIATE_TEST_SUITE_P(BothTracks, MusicTrackTest,
                         ::testing::Values(synth::kMusicMenu, synth::kMusicGame),
                         [](const auto& info) { return std::string(info.param); });

TEST(MusicFormTest, AnUnknownTrackHasAnEmptyForm) {
  EXPECT_TRUE(synth::musicForm("no_such_track").order.empty());
  EXPECT_EQ(synth::musicForm("no_such_track").loopFrames(), 0);
}

}  // namespace
