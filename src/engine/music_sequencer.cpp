/*
 * Mixes a track slot by slot, adding the tail of the section before to the start of each slot's
 * bars. mix asks its callback for the rendered samples, writes up to the end of the slot and calls
 * advance, which moves on, wraps round or ends the order. needed reads the same position to tell
 * which sections to render. The class takes no lock, so its caller must keep these calls apart.
 */
#include "engine/music_sequencer.h"

#include <algorithm>
#include <utility>

#include "engine/music_form.h"

namespace engine::synth {
namespace {

std::vector<int64_t> sectionLengths(const MusicForm& form) {
  std::vector<int64_t> frames;
  for (size_t i = 0; i < form.sections.size(); ++i) frames.push_back(form.sectionFrames(int(i)));
  return frames;
}

int16_t saturated(int sum) {
  return int16_t(std::clamp(sum, -32768, 32767));
}

}  // namespace

MusicSequencer::MusicSequencer(std::vector<int64_t> sectionFrames, std::vector<int> order,
                               bool loop)
    : frames_(std::move(sectionFrames)), order_(std::move(order)), loop_(loop) {
  ended_ = order_.empty();
}

MusicSequencer::MusicSequencer(const MusicForm& form, bool loop)
    : MusicSequencer(sectionLengths(form), form.order, loop) {}

int MusicSequencer::previous() const {
  if (slot_ > 0) return order_[slot_ - 1];
  // After a wrap the slot before the first is the last one; at the very start there is none.
  return looped_ ? order_.back() : -1;
}

void MusicSequencer::advance() {
  offset_ = 0;
  if (inTail()) {
    ended_ = true;
    return;
  }
  // Without loop, slot_ comes to rest one past the last slot, where only the tail is left.
  if (++slot_ == order_.size() && loop_) {
    slot_ = 0;
    looped_ = true;
  }
}

void MusicSequencer::mix(int16_t* out, size_t frames, const Sections& sections) {
  size_t done = 0;
  while (done < frames && !ended_) {
    const Pcm* body = inTail() ? nullptr : sections(order_[slot_]);
    if (!inTail() && !body) break;
    const int before = previous();
    const Pcm* tail = before >= 0 ? sections(before) : nullptr;
    // With 1000 frames of bars in a 1200-frame render, the tail is the last 200 frames and covers
    // frames 0 to 199 of this slot.
    const int64_t tailStart = before >= 0 ? frames_[size_t(before)] : 0;
    const int64_t tailFrames = tail ? int64_t(tail->frames()) - tailStart : 0;
    const int64_t length = inTail() ? tailFrames : frames_[size_t(order_[slot_])];
    const int64_t run = std::min(int64_t(frames - done), length - offset_);
    for (int64_t i = 0; i < run; ++i) {
      const int64_t at = offset_ + i;
      for (int c = 0; c < kChannels; ++c) {
        int sum = body ? body->samples[size_t(at * kChannels + c)] : 0;
        if (at < tailFrames) sum += tail->samples[size_t((tailStart + at) * kChannels + c)];
        out[(done + size_t(i)) * kChannels + size_t(c)] = saturated(sum);
      }
    }
    done += size_t(run);
    offset_ += run;
    if (offset_ >= length) advance();
  }
  std::fill(out + done * kChannels, out + frames * kChannels, int16_t(0));
}

std::vector<int> MusicSequencer::needed() const {
  std::vector<int> sections;
  if (ended_) return sections;
  if (!inTail()) sections.push_back(order_[slot_]);
  if (previous() >= 0) sections.push_back(previous());
  if (slot_ + 1 < order_.size())
    sections.push_back(order_[slot_ + 1]);
  else if (loop_ && !inTail())
    sections.push_back(order_.front());
  return sections;
}

}  // namespace engine::synth
