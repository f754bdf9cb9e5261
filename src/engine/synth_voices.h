#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/synth.h"

// The building blocks of the synthesiser: a float mixing buffer, additive instruments and a
// few drums. Times are in seconds, pan runs from -1 (left) to 1 (right).
namespace engine::synth {

// Equal-power stereo placement: the loudness stays steady across the field.
struct Pan {
  explicit Pan(float position);
  float left, right;
};

class MixBuffer {
 public:
  // With wrap, sound written past the end continues at the start, so the tails of a looping
  // track's last notes ring on into its beginning and the loop has no seam.
  MixBuffer(double seconds, bool wrap);

  void add(int64_t frame, float value, Pan pan);
  void add(int64_t first, const std::vector<float>& block, Pan pan);
  size_t frames() const { return left_.size(); }
  // Scaled so the loudest sample reaches peak (0..1) of full scale.
  Pcm toPcm(float peak) const;
  // Scaled by a fixed gain, clipped at full scale.
  Pcm toPcmAtGain(float gain) const;

 private:
  std::vector<float> left_, right_;
  bool wrap_;
};

// One sine partial of an instrument: frequency ratio to the note, level, and the time in
// which it fades to 1/e (0 keeps it steady).
struct Partial {
  float ratio, level, decay;
};

struct Instrument {
  std::vector<Partial> partials;
  float attack = 0.005f;   // rise time
  float release = 0.08f;   // fade after the note ends
  float vibratoDepth = 0;  // in semitones
  float vibratoRate = 5;   // in hertz
};

float midiToHz(int note);

void playNote(MixBuffer& mix, const Instrument& instrument, double start, double length, float hz,
              float gain, float pan);

// A deterministic noise source (xorshift), so drums sound the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float next();  // -1..1

 private:
  uint32_t state_;
};

// A tone gliding from one pitch to another over glide seconds, fading to 1/e in decay.
void chirp(MixBuffer& mix, double start, double length, float fromHz, float toHz, float glide,
           float decay, float gain);

void kick(MixBuffer& mix, double start, float gain);
void clap(MixBuffer& mix, double start, float gain, Noise& noise);
void hat(MixBuffer& mix, double start, float length, float gain, float pan, Noise& noise);

}  // namespace engine::synth
