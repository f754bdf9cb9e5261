#pragma once
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio.h"
#include "engine/synth.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// Plays the synthesiser's clips through SDL_mixer: music loops on a channel of its own,
// effects overlap on the others. The clips are rendered on background threads from the
// start, so a track asked for early waits at most for its own rendering. Without an audio
// device it logs one line and stays silent, keeping track of what would play.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool hasDevice() const { return device_; }
  // Suspended, every channel holds where it is, so the device's callback mixes nothing but
  // silence; resumed, what played goes on from there.
  void setSuspended(bool suspended);
  // The process ends right after this object: it stops using the device but leaves closing it
  // to the process's end. Closing waits for the device's thread to drain two more buffers
  // (about 70 ms with SDL's dummy driver), which would only delay the exit.
  void leaveDeviceToExit() { leaveDevice_ = true; }

  void playMusic(const std::string& clip, bool loop) override;
  void stopMusic() override;
  bool musicPlaying() const override;
  void playEffect(const std::string& clip) override;
  void stopEffects() override;
  bool effectsPlaying() const override;

  // The loudest sample the device was given since the last call (0 when it was silent); it
  // is taken from the final mix, so it measures what the player hears.
  int takeLoudest();

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  // The loaded clip, or null (with one log line) for a name the synthesiser does not know.
  Mix_Chunk* chunk(const std::string& clip);

  static void measure(void* self, Uint8* stream, int bytes);

  Log& log_;
  std::atomic<int> loudest_{0};
  bool device_ = false;
  bool silentMusic_ = false;  // what would play without a device
  bool suspended_ = false;
  bool leaveDevice_ = false;
  std::map<std::string, std::future<synth::Pcm>> rendering_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::set<std::string> unknown_;
};

}  // namespace engine::sdl
