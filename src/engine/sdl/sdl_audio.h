#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio.h"
#include "engine/music_stream.h"
#include "engine/synth.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// Plays the synthesiser's sounds through SDL_mixer: effects overlap on its channels, and the
// music streams through its music hook. No frame waits for the rendering: a worker thread
// renders the effects first and then the music ahead of where it plays; where there are no
// threads (the browser) renderSlice does that work a slice per frame. An effect asked for
// before it is rendered is rendered there and then (effects are short). Without an audio
// device it logs one line and stays silent, keeping track of what would play.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool hasDevice() const { return device_; }
  // Suspended, every channel and the music hold where they are, so the device's callback mixes
  // nothing but silence; resumed, what played goes on from there.
  void setSuspended(bool suspended);
  // The process ends right after this object: it stops using the device but leaves closing it
  // to the process's end. Closing waits for the device's thread to drain two more buffers
  // (about 70 ms with SDL's dummy driver), which would only delay the exit.
  void leaveDeviceToExit() { leaveDevice_ = true; }
  // Where there are no threads: renders what is wanted next for a few milliseconds.
  void renderSlice();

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
  // The loaded effect, or null (with one log line) for a name that is no effect.
  Mix_Chunk* chunk(const std::string& clip);
  // Renders the first effect nobody has started on; false when every one is started.
  bool renderNextEffect();
  void work();

  static void measure(void* self, Uint8* stream, int bytes);
  static void mixMusic(void* self, Uint8* stream, int bytes);

  Log& log_;
  std::atomic<int> loudest_{0};
  std::atomic<bool> suspended_{false};
  std::atomic<bool> stopping_{false};
  bool device_ = false;
  bool silentMusic_ = false;  // what would play without a device
  bool leaveDevice_ = false;
  MusicStream music_;
  std::mutex effectsMutex_;
  std::condition_variable effectRendered_;
  std::set<std::string_view> effectsStarted_;
  std::map<std::string, synth::Pcm, std::less<>> renderedEffects_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::set<std::string> unknown_;
  std::thread worker_;
};

}  // namespace engine::sdl
