// What the music costs: the rendering the sound worker does at the start (every effect and the
// first section of both tracks), the rendering that keeps a track playing, with the rendered
// samples held meanwhile, and how long the end of the sound makes the exit wait.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/music_stream.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/synth.h"

namespace {

namespace synth = engine::synth;

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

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

// Two whole loops of the track (music_s seconds each) played as the device plays them, the
// worker's rendering included. Counters: the milliseconds of CPU of each loop (the second finds
// the sections kept from the first), the most bytes held.
void BM_MusicPlayed(benchmark::State& state) {
  const auto track = synth::kTracks[size_t(state.range(0))];
  const size_t frames = size_t(synth::musicForm(track).loopFrames());
  std::vector<int16_t> block(1024 * synth::kChannels);
  size_t mostHeld = 0;
  double loopMs[2] = {0, 0};
  for (auto _ : state) {
    engine::MusicStream stream;
    stream.play(track, true);
    for (double& ms : loopMs) {
      const double start = CpuMs();
      for (size_t played = 0; played < frames; played += 1024) {
        while (stream.renderStep()) {
        }
        stream.mix(block.data(), 1024);
        mostHeld = std::max(mostHeld, stream.heldBytes());
      }
      ms = CpuMs() - start;
    }
  }
  state.counters["held_MB"] = double(mostHeld) / (1 << 20);
  state.counters["music_s"] = double(frames) / synth::kSampleRate;
  state.counters["first_loop_ms"] = loopMs[0];
  state.counters["second_loop_ms"] = loopMs[1];
}
BENCHMARK(BM_MusicPlayed)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The sound ended as the program quits, on SDL's dummy device, while the worker is busy: the
// range is the milliseconds after the start, so the worker is caught rendering effects (5) or
// music (30, 60).
void BM_SoundEndsAtQuit(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Log log;
  log.setEcho(false);
  double longest = 0;
  for (auto _ : state) {
    auto audio = std::make_unique<engine::sdl::SdlAudio>(log);
    audio->playMusic(std::string(synth::kMusicMenu), true);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    audio->leaveDeviceToExit();
    const auto start = std::chrono::steady_clock::now();
    audio.reset();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    longest = std::max(longest, took);
    state.SetIterationTime(took);
  }
  state.counters["longest_ms"] = longest * 1000;
}
BENCHMARK(BM_SoundEndsAtQuit)
    ->Arg(5)
    ->Arg(30)
    ->Arg(60)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
