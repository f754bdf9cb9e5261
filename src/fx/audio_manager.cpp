/*
 * Passes music and effect requests to two sources, starting them only while the switches in
 * Defines allow it. Effects go through PlaySfx, where takeStart thins repeats by a clock that
 * update advances; tracks go through playTrack. Stopping ignores the switches.
 */
#include "fx/audio_manager.h"

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/audio.h"
#include "engine/object.h"

AudioManager* AudioManager::instance = nullptr;

void AudioManager::awake() {
  if (!instance) {
    instance = this;
    object().keepAcrossScenes();
  }
  Defines::LoadGlobals();
}

void AudioManager::onDestroy() {
  // A duplicate being destroyed must not unregister the copy in use.
  if (instance == this) instance = nullptr;
}

void AudioManager::PlayMusic() {
  playTrack(musicMenu);
}

void AudioManager::PlayMusicGame() {
  playTrack(musicGame);
}

void AudioManager::StopMusic() {
  if (music && music->musicPlaying()) music->stopMusic();
}

void AudioManager::StopSfx() {
  if (sfx && sfx->effectsPlaying()) sfx->stopEffects();
}

void AudioManager::PlaySfxClick() {
  PlaySfx(sfxClick);
}

void AudioManager::PlaySfxClick2() {
  PlaySfx(sfxClick2);
}

void AudioManager::PlaySfxRightPosition() {
  PlaySfx(sfxRightPlace);
}

void AudioManager::PlaySfx(const std::string& ac) {
  // takeStart comes last because it records the start: a muted effect uses up none of its limit.
  if (Defines::bEffects && sfx && takeStart(ac)) sfx->playEffect(ac);
}

void AudioManager::Play(std::string_view clip) {
  if (instance) instance->PlaySfx(std::string(clip));
}

void AudioManager::update(float dt) {
  now_ += dt;
}

bool AudioManager::takeStart(const std::string& clip) {
  std::deque<double>& starts = recentStarts_[clip];
  while (!starts.empty() && now_ - starts.front() >= kBurstSeconds) starts.pop_front();
  // After four starts at 0.0 s, a fifth at 0.2 is refused and not recorded; at 0.25 the four have
  // expired and it plays.
  if (int(starts.size()) >= kBurstStarts) return false;
  starts.push_back(now_);
  return true;
}

void AudioManager::playTrack(const std::string& clip) {
  // Starting a track always restarts it from the beginning.
  if (Defines::bMusic && music) music->playMusic(clip, true);
}
