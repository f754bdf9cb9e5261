#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/log.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/quiet_sound_library.h"
#include "engine/worker_thread.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 8;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 4;
// How long one renderSlice may take: a little of a frame.
constexpr double kSliceSeconds = 0.003;

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
  QuietSoundLibrary();
  // No format change allowed: SDL converts for the device, so the music hook is always given
  // the synthesiser's own format.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(synth::kSampleRate, AUDIO_S16SYS, synth::kChannels, 1024, nullptr, 0) !=
          0) {
    log_.warning(std::string("no audio device (") + SDL_GetError() + "): playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(&SdlAudio::measure, this);
  Mix_HookMusic(&SdlAudio::mixMusic, this);
  if (kHasThreads) worker_ = std::thread([this] { work(); });
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  stopping_ = true;
  music_.stopWaiting();
  if (worker_.joinable()) worker_.join();
  // Each of these waits for a running mix to end, so afterwards the device's thread touches
  // nothing of ours and mixes only silence.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  chunks_.clear();
  if (leaveDevice_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::work() {
  os::BecomeWorkerThread("zoo-sound");
  while (!stopping_ && renderNextEffect()) {
  }
  while (music_.waitForWork()) music_.renderStep();
}

void SdlAudio::renderSlice() {
  if (!device_ || kHasThreads) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSliceSeconds);
  while (std::chrono::steady_clock::now() < end && (renderNextEffect() || music_.renderStep())) {
  }
}

bool SdlAudio::renderNextEffect() {
  std::optional<std::string_view> next;
  {
    std::lock_guard lock(effectsMutex_);
    for (std::string_view effect : synth::kEffects)
      if (effectsStarted_.insert(effect).second) {
        next = effect;
        break;
      }
  }
  if (!next) return false;
  synth::Pcm pcm = synth::render(*next);
  {
    std::lock_guard lock(effectsMutex_);
    renderedEffects_.emplace(std::string(*next), std::move(pcm));
  }
  effectRendered_.notify_all();
  return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  std::optional<synth::Pcm> pcm;
  {
    std::unique_lock lock(effectsMutex_);
    const auto* effect = std::find(std::begin(synth::kEffects), std::end(synth::kEffects), clip);
    // Started by the worker: it is done within milliseconds.
    if (effect != std::end(synth::kEffects) && !effectsStarted_.insert(*effect).second)
      effectRendered_.wait(lock, [&] { return renderedEffects_.count(clip) > 0; });
    if (auto node = renderedEffects_.extract(clip)) pcm = std::move(node.mapped());
  }
  // Not started yet: rendered here, it is short.
  if (!pcm) pcm = synth::render(clip);
  if (pcm->samples.empty()) {
    if (unknown_.insert(clip).second) log_.warning("no sound named " + clip);
    return nullptr;
  }
  const std::string wav = synth::toWav(*pcm);
  Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (!loaded) log_.warning("cannot load sound " + clip + ": " + Mix_GetError());
  return chunks_.emplace(clip, loaded).first->second.get();
}

void SdlAudio::setSuspended(bool suspended) {
  if (!device_ || suspended == suspended_) return;
  suspended_ = suspended;
  if (suspended)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void SdlAudio::playMusic(const std::string& clip, bool loop) {
  if (!device_) {
    silentMusic_ = true;
    return;
  }
  music_.play(clip, loop);
  if (!music_.playing() && unknown_.insert(clip).second) log_.warning("no music named " + clip);
}

void SdlAudio::stopMusic() {
  silentMusic_ = false;
  music_.stop();
}

bool SdlAudio::musicPlaying() const {
  return device_ ? music_.playing() : silentMusic_;
}

void SdlAudio::playEffect(const std::string& clip) {
  if (!device_) return;
  // When every channel is busy the effect is dropped.
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::stopEffects() {
  if (device_) Mix_HaltChannel(-1);
}

void SdlAudio::mixMusic(void* self, Uint8* stream, int bytes) {
  // Runs on the audio thread. The device takes the synthesiser's format (no change allowed
  // when it was opened): interleaved 16-bit stereo.
  auto& audio = *static_cast<SdlAudio*>(self);
  const size_t frames = size_t(bytes) / (sizeof(int16_t) * synth::kChannels);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  if (audio.suspended_) {
    std::memset(stream, 0, size_t(bytes));
    return;
  }
  audio.music_.mix(samples, frames);
  for (size_t i = 0; i < frames * synth::kChannels; ++i)
    samples[i] = int16_t(samples[i] * kMusicVolume / MIX_MAX_VOLUME);
}

void SdlAudio::measure(void* self, Uint8* stream, int bytes) {
  // Runs on the audio thread: the stream is 16-bit samples in the device's byte order.
  int loudest = 0;
  // An odd last byte is skipped. Widening to int before abs lets -32768 become 32768, which 16
  // bits cannot hold.
  for (int at = 0; at + 1 < bytes; at += 2) {
    int16_t sample;
    std::memcpy(&sample, stream + at, sizeof sample);
    loudest = std::max(loudest, std::abs(int(sample)));
  }
  auto& heard = static_cast<SdlAudio*>(self)->loudest_;
  int before = heard.load();
  // Only ever raises the stored peak: with 900 stored, a buffer peaking at 700 changes nothing. A
  // failed exchange reloads the stored value, and the comparison is made again.
  while (loudest > before && !heard.compare_exchange_weak(before, loudest)) {
  }
}

// Reading and resetting in one step loses no peak that the audio thread stores in between.
int SdlAudio::takeLoudest() {
  return loudest_.exchange(0);
}

bool SdlAudio::effectsPlaying() const {
  if (!device_) return false;
  return Mix_Playing(-1) != 0;
}

}  // namespace engine::sdl
