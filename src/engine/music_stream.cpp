/*
 * Shares rendered sections between a rendering thread and the sound device's thread. play sets up
 * a sequencer and wakes the renderer; waitForWork and renderStep then fill rendered_, from which
 * mix reads. mutex_ guards the form, the sequencer and the rendered sections, while job_ belongs
 * to the rendering thread, so sections render without the lock.
 */
#include "engine/music_stream.h"

#include <algorithm>

namespace engine {
namespace {

// Sounds rendered per step: one sound (a note or a drum hit) takes at most a few milliseconds,
// so whoever stops the rendering waits no longer than that.
constexpr size_t kSoundsPerStep = 1;

}  // namespace

MusicStream::MusicStream() {
  for (std::string_view track : synth::kTracks) tracks_.push_back(&synth::musicForm(track));
}

void MusicStream::play(std::string_view track, bool loop) {
  const synth::MusicForm& form = synth::musicForm(track);
  {
    std::lock_guard lock(mutex_);
    form_ = form.order.empty() ? nullptr : &form;
    if (form_)
      sequencer_.emplace(form, loop);
    else
      sequencer_.reset();
  }
  workChanged_.notify_all();
}

void MusicStream::stop() {
  std::lock_guard lock(mutex_);
  form_ = nullptr;
  sequencer_.reset();
}

bool MusicStream::playing() const {
  std::lock_guard lock(mutex_);
  return sequencer_ && !sequencer_->ended();
}

void MusicStream::mix(int16_t* out, size_t frames) {
  std::unique_lock lock(mutex_);
  if (!sequencer_) {
    std::fill(out, out + frames * synth::kChannels, int16_t(0));
    return;
  }
  const size_t slot = sequencer_->slot();
  // The plain pointers handed out stay valid during the mix, since prune erases sections only
  // under the same mutex.
  sequencer_->mix(out, frames, [this](int section) -> const synth::Pcm* {
    auto it = rendered_.find({form_, section});
    return it == rendered_.end() ? nullptr : it->second.get();
  });
  const bool moved = sequencer_->slot() != slot;
  lock.unlock();
  // A new slot wants the one after it rendered.
  if (moved) workChanged_.notify_all();
}

std::vector<MusicStream::Key> MusicStream::wanted() const {
  std::vector<Key> keys;
  if (sequencer_)
    for (int section : sequencer_->needed()) keys.emplace_back(form_, section);
  // These come last, so the playing track's sections render first. A key may appear twice, which
  // does no harm, as the callers only look for keys. front needs every track to have a non-empty
  // order.
  for (const synth::MusicForm* track : tracks_) keys.emplace_back(track, track->order.front());
  return keys;
}

std::optional<MusicStream::Key> MusicStream::nextToRender() const {
  for (const Key& key : wanted())
    if (!rendered_.count(key)) return key;
  return std::nullopt;
}

bool MusicStream::renderStep() {
  if (!job_) {
    std::optional<Key> key;
    {
      std::lock_guard lock(mutex_);
      key = nextToRender();
    }
    if (!key) {
      prune();
      return false;
    }
    // A job once begun runs to its end even if play or stop changes the track meanwhile; prune
    // then decides whether its result stays.
    job_.emplace(Job{*key, synth::renderSection(*key->first, key->second)});
  }
  if (job_->render.step(kSoundsPerStep)) {
    publish(job_->key, job_->render.take());
    job_.reset();
  }
  return true;
}

void MusicStream::publish(const Key& key, synth::Pcm pcm) {
  auto samples = std::make_shared<const synth::Pcm>(std::move(pcm));
  {
    std::lock_guard lock(mutex_);
    rendered_[key] = std::move(samples);
  }
  prune();
}

void MusicStream::prune() {
  std::vector<std::shared_ptr<const synth::Pcm>> played;
  {
    std::lock_guard lock(mutex_);
    const std::vector<Key> keep = wanted();
    for (auto it = rendered_.begin(); it != rendered_.end();) {
      const size_t bytes = it->second->samples.size() * sizeof(int16_t);
      // Kept sections are not dropped, and keptBytes_ only grows. With 7 MiB kept, a played
      // section of 2 MiB goes, but a later one of 1 MiB still fits the 8 MiB.
      if (std::find(keep.begin(), keep.end(), it->first) != keep.end() || kept_.count(it->first)) {
        ++it;
      } else if (keptBytes_ + bytes <= kKeptBytes) {
        kept_.insert(it->first);
        keptBytes_ += bytes;
        ++it;
      } else {
        played.push_back(std::move(it->second));
        it = rendered_.erase(it);
      }
    }
  }
  // Freed here, outside the lock, so the sound device never waits for it.
}

bool MusicStream::waitForWork() {
  std::unique_lock lock(mutex_);
  // The condition is checked under the mutex before sleeping, so a track started earlier is not
  // missed. An unfinished job counts as work even when its section is no longer wanted.
  workChanged_.wait(lock, [this] { return stopped_ || job_ || nextToRender(); });
  return !stopped_;
}

void MusicStream::stopWaiting() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  workChanged_.notify_all();
}

size_t MusicStream::heldBytes() const {
  std::lock_guard lock(mutex_);
  size_t bytes = 0;
  for (const auto& [key, pcm] : rendered_) bytes += pcm->samples.size() * sizeof(int16_t);
  return bytes;
}

}  // namespace engine
