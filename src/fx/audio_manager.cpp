#include "fx/audio_manager.h"

#include "engine/audio.h"

AudioManager* AudioManager::instance = nullptr;

void AudioManager::awake() {}
void AudioManager::onDestroy() {}
void AudioManager::PlayMusic() {}
void AudioManager::PlayMusicGame() {}
void AudioManager::StopMusic() {}
void AudioManager::StopSfx() {}
void AudioManager::PlaySfxClick() {}
void AudioManager::PlaySfxClick2() {}
void AudioManager::PlaySfxRightPosition() {}
void AudioManager::PlaySfx(const std::string&) {}
void AudioManager::playTrack(const std::string&) {}
