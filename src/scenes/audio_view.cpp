#include "scenes/audio_view.h"

AudioManager& BuildAudioManager(engine::Object& root) {
  return root.addChild("Audio").add<AudioManager>();
}
