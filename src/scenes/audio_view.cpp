/*
 * Attaches an AudioManager that uses the engine's audio for both music and effects, and wraps
 * actions so a sound call precedes them.
 */
#include "scenes/audio_view.h"

#include <utility>

#include "engine/engine.h"

AudioManager& BuildAudioManager(engine::Object& root) {
  auto& audio = root.addChild("Audio").add<AudioManager>();
  audio.music = &root.engine().audio();
  audio.sfx = &root.engine().audio();
  return audio;
}

std::function<void()> WithSound(std::function<void()> action, SoundEffect effect) {
  return [action = std::move(action), effect] {
    // The instance is looked up at each call, so the wrapper may be made before the service
    // exists.
    if (AudioManager* audio = AudioManager::instance) (audio->*effect)();
    if (action) action();
  };
}
