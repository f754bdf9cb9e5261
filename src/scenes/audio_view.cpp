#include "scenes/audio_view.h"

#include "engine/engine.h"

AudioManager& BuildAudioManager(engine::Object& root) {
  auto& audio = root.addChild("Audio").add<AudioManager>();
  audio.music = &root.engine().audio();
  audio.sfx = &root.engine().audio();
  return audio;
}
