// The music as the sound device hears it: rendered ahead step by step, kept once played while
// the kept sections fit in their bytes and dropped beyond, and still exactly the samples of the
// track's loop.
#include "engine/music_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/synth.h"

namespace synth = engine::synth;

namespace {

constexpr size_t kBlock = 1024;  // frames the device asks for at a time

// Renders whatever the stream wants next (as its worker does between the device's blocks);
// returns the render steps it took.
int renderAll(engine::MusicStream& stream) {
  int steps = 0;
  while (stream.renderStep()) ++steps;
  return steps;
}

std::vector<int16_t> listen(engine::MusicStream& stream, size_t frames) {
  std::vector<int16_t> heard(frames * synth::kChannels, -1);
  stream.mix(heard.data(), frames);
  return heard;
}

bool silent(const std::vector<int16_t>& samples) {
  return std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; });
}

TEST(MusicStreamTest, StreamedAheadTheTrackSoundsAsItsLoopHoldingLittleMoreThanTheKeptSections) {
  engine::MusicStream stream;
  renderAll(stream);
  stream.play(synth::kMusicGame, true);
  const synth::Pcm loop = synth::renderLoop(synth::kMusicGame);
  const size_t frames = loop.frames();
  size_t mostHeld = 0;
  int steps[2] = {0, 0};
  std::vector<int16_t> second;
  // The first time round has no tail before its start; the second is the loop.
  for (size_t played = 0; played < 2 * frames; played += kBlock) {
    steps[played < frames ? 0 : 1] += renderAll(stream);
    mostHeld = std::max(mostHeld, stream.heldBytes());
    const std::vector<int16_t> block = listen(stream, kBlock);
    if (played + kBlock > frames)
      second.insert(second.end(),
                    block.begin() + ptrdiff_t(played < frames ? (frames - played) * 2 : 0),
                    block.end());
  }
  second.resize(loop.samples.size());
  EXPECT_TRUE(second == loop.samples) << "the stream differs from the loop";
  // The two tracks' first sections, the one before, this one and the next, one more at a join;
  // and the sections kept.
  const size_t section = size_t(7.6 * synth::kSampleRate) * synth::kChannels * sizeof(int16_t);
  EXPECT_LE(mostHeld, 6 * section + engine::MusicStream::kKeptBytes);
  EXPECT_GT(mostHeld, engine::MusicStream::kKeptBytes / 2) << "played sections are kept";
  EXPECT_LT(steps[1], steps[0] * 3 / 4) << "the kept sections are not rendered again";
}

TEST(MusicStreamTest, ATrackHoldsInSilenceUntilItsStartIsRenderedThenStartsAtItsBeginning) {
  engine::MusicStream stream;
  stream.play(synth::kMusicMenu, true);
  EXPECT_TRUE(stream.playing());
  EXPECT_TRUE(silent(listen(stream, kBlock))) << "nothing is rendered yet";
  renderAll(stream);
  const std::vector<int16_t> start = listen(stream, kBlock);
  EXPECT_FALSE(silent(start));
  // The loop's start carries the tail of its end; the very first start does not.
  const synth::Pcm first = [] {
    synth::ScoreRender render = synth::renderSection(
        synth::musicForm(synth::kMusicMenu), synth::musicForm(synth::kMusicMenu).order.front());
    render.step(SIZE_MAX);
    return render.take();
  }();
  EXPECT_TRUE(std::equal(start.begin(), start.end(), first.samples.begin()));
}

TEST(MusicStreamTest, SwitchingTracksStartsTheOtherFromItsBeginningAndStopSilences) {
  engine::MusicStream stream;
  renderAll(stream);
  stream.play(synth::kMusicMenu, true);
  listen(stream, 50 * kBlock);
  const std::vector<int16_t> again = [] {
    engine::MusicStream fresh;
    renderAll(fresh);
    fresh.play(synth::kMusicGame, true);
    return listen(fresh, kBlock);
  }();
  stream.play(synth::kMusicGame, true);
  EXPECT_EQ(listen(stream, kBlock), again);

  stream.stop();
  EXPECT_FALSE(stream.playing());
  EXPECT_TRUE(silent(listen(stream, kBlock)));
}

TEST(MusicStreamTest, AnUnknownTrackPlaysNothing) {
  engine::MusicStream stream;
  stream.play("no_such_track", true);
  EXPECT_FALSE(stream.playing());
  EXPECT_TRUE(silent(listen(stream, kBlock)));
}

TEST(MusicStreamTest, WaitingForWorkEndsOnceStopped) {
  engine::MusicStream stream;
  renderAll(stream);
  stream.stopWaiting();
  EXPECT_FALSE(stream.waitForWork());
}

}  // namespace
