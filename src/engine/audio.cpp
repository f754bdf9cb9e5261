#include "engine/audio.h"

namespace engine {

void SilentAudio::playMusic(const std::string& clip, bool loop) {
  musicClip = clip;
  musicLoops = loop;
  ++musicStarts;
  musicPlaying_ = true;
}

}  // namespace engine
