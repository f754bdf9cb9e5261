#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/log.h"
#include "engine/sdl/main_loop.h"

namespace engine::sdl {
namespace {

constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kChannels = 8;
constexpr int kEffectsGroup = 1;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 4;

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(synth::kSampleRate, AUDIO_S16SYS, synth::kChannels, 1024) != 0) {
    log_.warning(std::string("no audio device (") + SDL_GetError() + "): playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
  Mix_Volume(kMusicChannel, kMusicVolume);
  Mix_SetPostMix(&SdlAudio::measure, this);
  // Rendered on threads meanwhile; where there are none (the browser), here before the first
  // frame, so no frame waits for a clip later.
  const auto policy = kHasThreads ? std::launch::async : std::launch::deferred;
  for (std::string_view clip : synth::kClips)
    rendering_.emplace(std::string(clip),
                       std::async(policy, [clip] { return synth::render(clip); }));
  if (!kHasThreads)
    for (std::string_view clip : synth::kClips) chunk(std::string(clip));
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  // Each of these waits for a running mix to end, so afterwards the device's thread touches
  // nothing of ours and mixes only silence.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  chunks_.clear();
  rendering_.clear();
  if (leaveDevice_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  auto pending = rendering_.find(clip);
  if (pending == rendering_.end()) {
    if (unknown_.insert(clip).second) log_.warning("no sound named " + clip);
    return nullptr;
  }
  const std::string wav = synth::toWav(pending->second.get());
  rendering_.erase(pending);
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
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(kMusicChannel, c, loop ? -1 : 0);
}

void SdlAudio::stopMusic() {
  silentMusic_ = false;
  if (device_) Mix_HaltChannel(kMusicChannel);
}

bool SdlAudio::musicPlaying() const {
  return device_ ? Mix_Playing(kMusicChannel) != 0 : silentMusic_;
}

void SdlAudio::playEffect(const std::string& clip) {
  if (!device_) return;
  // When every effect channel is busy the effect is dropped.
  if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::stopEffects() {
  if (device_) Mix_HaltGroup(kEffectsGroup);
}

void SdlAudio::measure(void* self, Uint8* stream, int bytes) {
  // Runs on the audio thread: the stream is 16-bit samples in the device's byte order.
  int loudest = 0;
  for (int at = 0; at + 1 < bytes; at += 2) {
    int16_t sample;
    std::memcpy(&sample, stream + at, sizeof sample);
    loudest = std::max(loudest, std::abs(int(sample)));
  }
  auto& heard = static_cast<SdlAudio*>(self)->loudest_;
  int before = heard.load();
  while (loudest > before && !heard.compare_exchange_weak(before, loudest)) {
  }
}

int SdlAudio::takeLoudest() {
  return loudest_.exchange(0);
}

bool SdlAudio::effectsPlaying() const {
  if (!device_) return false;
  for (int channel = kMusicChannel + 1; channel < kChannels; ++channel)
    if (Mix_Playing(channel)) return true;
  return false;
}

}  // namespace engine::sdl
