#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/music_form.h"
#include "engine/music_sequencer.h"

namespace engine {

// The music as an endless stream of samples. A sequencer walks the playing track's order; the
// sections it needs soon are rendered ahead, a few sounds per render step. Once played, a
// section is kept for its next time round while the kept ones fit in kKeptBytes; the others are
// dropped and rendered again when they come round. The first section of every track is kept,
// so a track starts at once.
//
// play, stop, playing and mix may be called from any thread (mix is the sound device's);
// renderStep and waitForWork from one rendering thread at a time.
class MusicStream {
 public:
  MusicStream();

  // Starts the track from its beginning; a name that is no track stops the music.
  void play(std::string_view track, bool loop);
  void stop();
  bool playing() const;

  // Writes the next frames (interleaved stereo); silence where no music plays.
  void mix(int16_t* out, size_t frames);

  // Renders a few sounds of the next section wanted; false when nothing is left to render.
  bool renderStep();
  // Blocks until there is something to render (true) or until stopWaiting (false).
  bool waitForWork();
  // Makes every waitForWork return false, now and from now on.
  void stopWaiting();

  // Bytes of rendered samples held.
  size_t heldBytes() const;

  // The most bytes of played sections kept for their next time round.
  static constexpr size_t kKeptBytes = size_t(8) << 20;

 private:
  using Key = std::pair<const synth::MusicForm*, int>;  // a track's section
  struct Job {
    Key key;
    synth::ScoreRender render;
  };

  std::optional<Key> nextToRender() const;  // the mutex held
  std::vector<Key> wanted() const;          // the mutex held
  void publish(const Key& key, synth::Pcm pcm);
  // Drops the sections no longer wanted (they have played) that are not kept: those that come
  // after the kept ones have filled kKeptBytes.
  void prune();

  std::vector<const synth::MusicForm*> tracks_;
  mutable std::mutex mutex_;
  std::condition_variable workChanged_;
  const synth::MusicForm* form_ = nullptr;
  std::optional<synth::MusicSequencer> sequencer_;
  std::map<Key, std::shared_ptr<const synth::Pcm>> rendered_;
  std::set<Key> kept_;  // played sections held for their next time round
  size_t keptBytes_ = 0;
  std::optional<Job> job_;  // the rendering thread's own
  bool stopped_ = false;
};

}  // namespace engine
