/*
 * Renders the effects by name and holds the samples to bounds rather than to stored recordings:
 * length, loudness, peak, quiet ends, and that no two effects match. Rendering has to be
 * repeatable, since one test compares two renders of the same clip sample by sample. Names that
 * are no effect must give empty samples. The last test builds a tiny clip by hand and reads the
 * WAV bytes back field by field, so it does not depend on any effect.
 */
#include "engine/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace synth = engine::synth;

namespace {

// Both channels go into one sum, kept in double because a single square can reach 2^30. An empty
// clip gives 0 instead of a division by zero.
double rms(const synth::Pcm& pcm) {
  double sum = 0;
  for (int16_t s : pcm.samples) sum += double(s) * s;
  return pcm.samples.empty() ? 0 : std::sqrt(sum / double(pcm.samples.size()));
}

// Widened to int first, so -32768 counts as 32768, which int16_t cannot hold.
int peak(const synth::Pcm& pcm) {
  int loudest = 0;
  for (int16_t s : pcm.samples) loudest = std::max(loudest, std::abs(int(s)));
  return loudest;
}

// Both bounds are inclusive, in seconds.
struct ClipCase {
  std::string_view name;
  double minSeconds, maxSeconds;
};

class SynthClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SynthClipTest, IsAudibleUnclippedAndOfItsLength) {
  const synth::Pcm pcm = synth::render(GetParam().name);
  EXPECT_GE(pcm.seconds(), GetParam().minSeconds);
  EXPECT_LE(pcm.seconds(), GetParam().maxSeconds);
  EXPECT_GT(rms(pcm), 300) << "near silent";
  // Normalised with headroom: loud, but never at full scale, where samples would clip.
  EXPECT_GT(peak(pcm), 16000);
  EXPECT_LT(peak(pcm), 32000);
}

TEST_P(SynthClipTest, RendersTheSameSamplesEveryTime) {
  EXPECT_EQ(synth::render(GetParam().name).samples, synth::render(GetParam().name).samples);
}

INSTANTIATE_TEST_SUITE_P(
    AllEffects, SynthClipTest,
    ::testing::Values(ClipCase{synth::kClick, 0.02, 0.3}, ClipCase{synth::kClick2, 0.02, 0.3},
                      ClipCase{synth::kRightPlace, 0.3, 1.5}, ClipCase{synth::kTap, 0.05, 0.3},
                      ClipCase{synth::kPurchase, 0.1, 0.6}, ClipCase{synth::kBuild, 0.2, 1},
                      ClipCase{synth::kCollect, 0.2, 1}, ClipCase{synth::kFanfare, 1, 2.5},
                      ClipCase{synth::kTick, 0.01, 0.06}));

TEST(SynthTest, EveryEffectSoundsDifferent) {
  std::vector<synth::Pcm> rendered;
  for (auto clip : synth::kEffects) rendered.push_back(synth::render(clip));
  for (size_t a = 0; a < rendered.size(); ++a) {
    // Starting at a + 1 compares each pair once and never a clip with itself.
    for (size_t b = a + 1; b < rendered.size(); ++b)
      EXPECT_NE(rendered[a].samples, rendered[b].samples)
          << synth::kEffects[a] << synth::kEffects[b];
  }
}

TEST(SynthTest, EffectsFadeOutToSilence) {
  for (auto name : synth::kEffects) {
    const synth::Pcm pcm = synth::render(name);
    EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - 1]), 200) << name;
    EXPECT_LT(std::abs(pcm.samples[0]), 2000) << name << " starts with a click";
  }
}

TEST(SynthTest, UnknownClipIsEmpty) {
  EXPECT_TRUE(synth::render("no_such_clip").samples.empty());
  EXPECT_TRUE(synth::render(synth::kMusicMenu).samples.empty()) << "a track is no effect";
  EXPECT_TRUE(synth::renderLoop("no_such_track").samples.empty());
}

TEST(SynthTest, WavHeaderDescribesTheSamples) {
  synth::Pcm pcm;
  // Four samples are two stereo frames, 8 bytes after the 44 of the header. 0x1234 has two
  // different bytes, so a swapped byte order would show.
  pcm.samples = {1, -1, 0x1234, -32768};
  const std::string wav = synth::toWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 8u);
  // Copied with memcpy, as the offset into the text need not be aligned for the type.
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, wav.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, wav.data() + at, 2);
    return v;
  };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 36u + 8u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);  // PCM
  EXPECT_EQ(u16(22), 2);  // stereo
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(28), 44100u * 4);
  EXPECT_EQ(u16(32), 4);   // bytes per frame
  EXPECT_EQ(u16(34), 16);  // bits per sample
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ(u16(44 + 4), 0x1234);
  EXPECT_EQ(u16(44 + 6), 0x8000);
}

}  // namespace
