// What the music costs: the rendering the sound worker does at the start (every effect and the
// first section of both tracks) and the rendering that keeps a track playing, per second of
// music, with the rendered samples held meanwhile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/music_stream.h"
#include "engine/synth.h"

namespace {

namespace synth = engine::synth;

void BM_SoundAtStart(benchmark::State& state) {
  size_t held = 0;
  for (auto _ : state) {
    for (auto effect : synth::kEffects) benchmark::DoNotOptimize(synth::render(effect));
    engine::MusicStream stream;
    while (stream.renderStep()) {
    }
    held = stream.heldBytes();
  }
  state.counters["music_MB"] = double(held) / (1 << 20);
}
BENCHMARK(BM_SoundAtStart)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole loop of the track (music_s seconds of it) played as the device plays it, the worker's
// rendering included.
void BM_MusicPlayed(benchmark::State& state) {
  const auto track = synth::kTracks[size_t(state.range(0))];
  const size_t frames = size_t(synth::musicForm(track).loopFrames());
  std::vector<int16_t> block(1024 * synth::kChannels);
  size_t mostHeld = 0;
  for (auto _ : state) {
    engine::MusicStream stream;
    stream.play(track, true);
    for (size_t played = 0; played < frames; played += 1024) {
      while (stream.renderStep()) {
      }
      stream.mix(block.data(), 1024);
      mostHeld = std::max(mostHeld, stream.heldBytes());
    }
  }
  state.counters["held_MB"] = double(mostHeld) / (1 << 20);
  state.counters["music_s"] = double(frames) / synth::kSampleRate;
}
BENCHMARK(BM_MusicPlayed)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
