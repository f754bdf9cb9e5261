/*
 * Turns clip names into samples and samples into a WAV image. Effects are looked up in a table and
 * rendered in one call, while a music track is rendered section by section and then joined by a
 * MusicSequencer in the order its form gives. toWav() works on either result.
 */
#include "engine/synth.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/music_form.h"
#include "engine/music_sequencer.h"
#include "engine/synth_clips.h"

namespace engine::synth {

Pcm render(std::string_view effect) {
  static const std::pair<std::string_view, Pcm (*)()> kMakers[] = {
      {kClick, clickEffect},
      {kClick2, click2Effect},
      {kRightPlace, rightPlaceEffect},
      {kTap, tapEffect},
      {kPurchase, purchaseEffect},
      {kBuild, buildEffect},
      {kCollect, collectEffect},
      {kFanfare, fanfareEffect},
      {kTick, tickEffect},
      {kAchievement, achievementEffect},
      {kFinale, finaleEffect},
  };
  // A plain search is enough for so short a table; an effect missing from it renders as empty.
  for (const auto& [name, make] : kMakers)
    if (name == effect) return make();
  return {};
}

Pcm renderLoop(std::string_view track) {
  const MusicForm& form = musicForm(track);
  std::vector<Pcm> sections;
  for (size_t i = 0; i < form.sections.size(); ++i) {
    ScoreRender render = renderSection(form, int(i));
    // The largest possible step finishes the section in one call, so take() gets all of it.
    render.step(SIZE_MAX);
    sections.push_back(render.take());
  }
  // The sequencer gets pointers into sections, so that vector must not change while mixing.
  auto rendered = [&sections](int section) { return &sections[size_t(section)]; };
  // Once through the order to reach the loop's end, whose tail rings into the start the second
  // time round: that second time is what plays from then on.
  MusicSequencer sequencer(form, true);
  Pcm loop;
  loop.samples.resize(size_t(form.loopFrames()) * kChannels);
  sequencer.mix(loop.samples.data(), loop.frames(), rendered);
  sequencer.mix(loop.samples.data(), loop.frames(), rendered);
  return loop;
}

namespace {

void append(std::string& out, const char* tag) {
  out.append(tag, 4);
}

// WAVE fields are little-endian.
void append(std::string& out, uint32_t value, int bytes) {
  // The lowest byte goes first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string toWav(const Pcm& pcm) {
  constexpr int kBytesPerSample = 2;
  const uint32_t dataBytes = uint32_t(pcm.samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  append(out, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8.
  append(out, 36 + dataBytes, 4);
  append(out, "WAVE");
  append(out, "fmt ");
  append(out, 16, 4);  // size of the format block
  append(out, 1, 2);   // integer PCM
  append(out, kChannels, 2);
  append(out, kSampleRate, 4);
  // Bytes per second, 44100 * 2 * 2 = 176400; the next field is the 4 bytes of one frame.
  append(out, kSampleRate * kChannels * kBytesPerSample, 4);
  append(out, kChannels * kBytesPerSample, 2);
  append(out, 8 * kBytesPerSample, 2);
  append(out, "data");
  append(out, dataBytes, 4);
  // The cast keeps a negative sample's bit pattern: -2 becomes 0xFFFE, stored as FE FF.
  for (int16_t s : pcm.samples) append(out, uint16_t(s), 2);
  return out;
}

}  // namespace engine::synth
