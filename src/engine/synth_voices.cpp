#include "engine/synth_voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <vector>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine oscillator. Its phase is a 32-bit fraction of a cycle that wraps by itself; the
// sine comes from a table. Cheap, and the same on every run.
class Oscillator {
 public:
  // The current value; then the phase moves on by one sample at the given frequency.
  float next(double hz) { return nextBy(step(hz)); }
  // The same with the phase's step for a frequency worked out once.
  float nextBy(uint32_t step) {
    const uint32_t i = phase_ >> (32 - kBits);
    const float frac = float(phase_ & ((1u << (32 - kBits)) - 1)) / float(1u << (32 - kBits));
    phase_ += step;
    return kTable[i] + (kTable[i + 1] - kTable[i]) * frac;
  }
  static uint32_t step(double hz) { return uint32_t(int64_t(hz * (4294967296.0 / kSampleRate))); }

 private:
  static constexpr int kBits = 12;
  static inline const std::array<float, (1 << kBits) + 1> kTable = [] {
    std::array<float, (1 << kBits) + 1> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = float(std::sin(kTwoPi * double(i) / (1 << kBits)));
    return t;
  }();
  uint32_t phase_ = 0;
};

int64_t toFrames(double seconds) {
  return std::llround(seconds * kSampleRate);
}

// Per-sample factor that makes a level fall to 1/e in the given time (1 = no fall).
float fallPerSample(float decay) {
  return decay > 0 ? float(std::exp(-1.0 / (decay * kSampleRate))) : 1.0f;
}

// A smooth fade from 1 to 0 as x goes from 0 to 1.
float fadeOut(float x) {
  return 0.5f + 0.5f * float(std::cos(std::numbers::pi * x));
}

// fadeOut over frames samples, sample by sample. Every note of an instrument fades over the same
// frames, so each length is worked out once and kept (a few lengths, tens of kilobytes each).
const std::vector<float>& fadeOver(int64_t frames) {
  static std::mutex mutex;
  static std::map<int64_t, std::vector<float>> fades;
  std::lock_guard lock(mutex);
  auto [it, added] = fades.try_emplace(frames);
  if (added) {
    it->second.resize(size_t(frames));
    for (int64_t i = 0; i < frames; ++i) it->second[size_t(i)] = fadeOut(float(i) / float(frames));
  }
  return it->second;
}

// One-pole low-pass filter.
class LowPass {
 public:
  explicit LowPass(float hz) : a_(1 - float(std::exp(-kTwoPi * hz / kSampleRate))) {}
  // Each call moves the output a fixed share of the way to the input, so a filter needs its own
  // instance per sound and every sample in order.
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_, y_ = 0;
};

}  // namespace

MixBuffer::MixBuffer(double seconds, bool wrap)
    : left_(size_t(toFrames(seconds))), right_(left_.size()), wrap_(wrap) {}

Pan::Pan(float position) {
  // The position maps to an angle from 0 to a quarter turn, where the squares of cosine and sine
  // sum to 1. The centre gives both sides about 0.707.
  const double angle = (std::clamp(position, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
  left = float(std::cos(angle));
  right = float(std::sin(angle));
}

void MixBuffer::add(int64_t first, const std::vector<float>& block, Pan pan) {
  for (size_t i = 0; i < block.size(); ++i) add(first + int64_t(i), block[i], pan);
}

void MixBuffer::add(int64_t frame, float value, Pan pan) {
  const int64_t n = int64_t(left_.size());
  // An empty buffer must leave here, as the wrapping loops below would never end with a length of
  // 0.
  if (n == 0) return;
  if (wrap_) {
    // Notes reach at most a little past the end, so stepping back is cheaper than a division.
    while (frame >= n) frame -= n;
    while (frame < 0) frame += n;
  } else if (frame < 0 || frame >= n) {
    return;
  }
  left_[size_t(frame)] += value * pan.left;
  right_[size_t(frame)] += value * pan.right;
}

Pcm MixBuffer::toPcm(float peak) const {
  float loudest = 0;
  for (size_t i = 0; i < left_.size(); ++i)
    loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
  return toPcmAtGain(loudest > 0 ? peak / loudest : 0);
}

Pcm MixBuffer::toPcmAtGain(float scale) const {
  Pcm pcm;
  pcm.samples.reserve(left_.size() * kChannels);
  auto quantise = [scale](float v) {
    return int16_t(std::lround(std::clamp(v * scale, -1.0f, 1.0f) * 32767));
  };
  for (size_t i = 0; i < left_.size(); ++i) {
    pcm.samples.push_back(quantise(left_[i]));
    pcm.samples.push_back(quantise(right_[i]));
  }
  return pcm;
}

float midiToHz(int note) {
  // Note 69 is 440 Hz and every 12 notes double it, so 81 is 880 Hz.
  return 440.0f * float(std::pow(2.0, (note - 69) / 12.0));
}

void playNote(MixBuffer& mix, const Instrument& instrument, double start, double length, float hz,
              float gain, float pan) {
  const int64_t held = std::max<int64_t>(1, toFrames(length));
  const int64_t release = std::max<int64_t>(1, toFrames(instrument.release));
  const int64_t attack = std::max<int64_t>(1, toFrames(instrument.attack));
  const size_t frames = size_t(held + release);

  // The pitch bend of each sample; vibrato sets in gently so short notes stay clean. Without
  // vibrato there is none, and each partial's phase moves by the same step every sample.
  const bool vibrato = instrument.vibratoDepth > 0;
  std::vector<double> bend(vibrato ? frames : 0);
  if (vibrato) {
    const double depth = instrument.vibratoDepth * std::numbers::ln2 / 12;
    Oscillator wobble;
    for (size_t i = 0; i < frames; ++i) {
      const double t = double(i) / kSampleRate;
      bend[i] = 1 + depth * std::min(1.0, t / 0.3) * wobble.next(instrument.vibratoRate);
    }
  }

  std::vector<float> block(frames, 0.0f);
  for (const Partial& p : instrument.partials) {
    const double partialHz = double(hz) * p.ratio;
    if (partialHz >= 0.45 * kSampleRate) continue;  // above what the sample rate can carry
    const float fall = fallPerSample(p.decay);
    Oscillator tone;
    float level = p.level;
    float* out = block.data();
    const uint32_t step = Oscillator::step(partialHz);
    for (size_t i = 0; i < frames && level > 1e-4f; ++i) {
      out[i] += level * (vibrato ? tone.next(partialHz * bend[i]) : tone.nextBy(step));
      level *= fall;
    }
  }

  const std::vector<float>& fade = fadeOver(release);
  for (size_t i = 0; i < frames; ++i) {
    float amp = gain * std::min(1.0f, float(i) / float(attack));
    if (int64_t(i) >= held) amp *= fade[i - size_t(held)];
    block[i] *= amp;
  }
  mix.add(toFrames(start), block, Pan(pan));
}

float Noise::next() {
  // These shifts never turn a nonzero state into zero, where the sequence would stick; the
  // constructor replaces a zero seed for that reason.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_) / float(UINT32_MAX) * 2 - 1;
}

void chirp(MixBuffer& mix, double start, double length, float fromHz, float toHz, float glide,
           float decay, float gain) {
  const int64_t first = toFrames(start), frames = toFrames(length);
  const Pan centre(0);
  Oscillator tone;
  for (int64_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    // The glide moves by equal ratios, which the ear hears as even steps: from 420 to 980 Hz it
    // passes about 642 halfway, then holds the target. Both pitches must be above zero.
    const double hz = fromHz * std::pow(double(toHz) / fromHz, std::min(1.0, t / glide));
    // The 90-frame rise, about 2 ms, and the fade to the end avoid clicks where the tone starts
    // and stops.
    const float env = float(std::exp(-t / decay)) * std::min(1.0f, float(i) / 90) *
                      fadeOut(float(i) / float(frames));
    mix.add(first + i, gain * env * tone.next(hz), centre);
  }
}

void kick(MixBuffer& mix, double start, float gain) {
  const int64_t first = toFrames(start), length = toFrames(0.35);
  const Pan centre(0);
  Oscillator tone;
  for (int64_t i = 0; i < length; ++i) {
    // The pitch starts at 158 Hz, is near 88 after 0.03 s and settles towards 48.
    const double t = double(i) / kSampleRate;
    // The pitch drops fast from a knock to a low thump.
    const double hz = 48 + 110 * std::exp(-t / 0.03);
    const float env = float(std::exp(-t / 0.12)) * std::min(1.0f, float(i) / 40);
    mix.add(first + i, gain * env * tone.next(hz), centre);
  }
}

void clap(MixBuffer& mix, double start, float gain, Noise& noise) {
  const int64_t first = toFrames(start), length = toFrames(0.25);
  LowPass bright(4000), dull(900);
  const Pan place(0.1f);
  Oscillator tone;
  for (int64_t i = 0; i < length; ++i) {
    const double t = double(i) / kSampleRate;
    const float n = noise.next();
    // Subtracting the duller filter from the brighter one leaves mainly the band between 900 and
    // 4000 Hz. Both must be fed the same noise value.
    const float band = bright(n) - dull(n);
    const float body = 0.4f * tone.next(190) * float(std::exp(-t / 0.03));
    const float env = float(std::exp(-t / 0.07)) * std::min(1.0f, float(i) / 30);
    mix.add(first + i, gain * env * (band * 1.6f + body), place);
  }
}

void hat(MixBuffer& mix, double start, float length, float gain, float pan, Noise& noise) {
  const int64_t first = toFrames(start), frames = toFrames(length);
  LowPass rumble(6000);
  const Pan place(pan);
  for (int64_t i = 0; i < frames; ++i) {
    const double t = double(i) / kSampleRate;
    const float n = noise.next();
    // The decay follows the length, so the level is down to about 2 percent at the end whatever
    // the length, and the fade takes it to zero.
    const float env = float(std::exp(-t / (length / 4))) * std::min(1.0f, float(i) / 20) *
                      fadeOut(float(i) / float(frames));
    // Taking the low-passed part away from the noise leaves the high hiss.
    mix.add(first + i, gain * env * (n - rumble(n)), place);
  }
}

}  // namespace engine::synth
