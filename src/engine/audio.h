#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Two sources: one music track at a time (looping or not) and overlapping effects.
// Clips are named; the backend makes or loads the sound for each name.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playMusic(const std::string& clip, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual bool musicPlaying() const = 0;
  virtual void playEffect(const std::string& clip) = 0;
  virtual void stopEffects() = 0;
  virtual bool effectsPlaying() const = 0;
};

// Plays nothing; remembers what was asked so tests can check it. Only the latest effects are
// kept, so a long headless run does not grow without end.
class SilentAudio : public Audio {
 public:
  void playMusic(const std::string& clip, bool loop) override;
  void stopMusic() override { musicPlaying_ = false; }
  bool musicPlaying() const override { return musicPlaying_; }
  void playEffect(const std::string& clip) override;
  void stopEffects() override {}
  bool effectsPlaying() const override { return false; }

  std::string musicClip;
  bool musicLoops = false;
  int musicStarts = 0;
  static constexpr std::size_t kKeptEffects = 256;
  std::vector<std::string> effects;

 private:
  bool musicPlaying_ = false;
};

}  // namespace engine
