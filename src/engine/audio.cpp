/*
 * Records music and effect requests in plain members.
 */
#include "engine/audio.h"

namespace engine {

void SilentAudio::playMusic(const std::string& clip, bool loop) {
  musicClip = clip;
  musicLoops = loop;
  ++musicStarts;
  musicPlaying_ = true;
}

void SilentAudio::playEffect(const std::string& clip) {
  // At 256 names the oldest 128 go at once, keeping erases rare.
  if (effects.size() == kKeptEffects)
    effects.erase(effects.begin(), effects.begin() + kKeptEffects / 2);
  effects.push_back(clip);
}

}  // namespace engine
