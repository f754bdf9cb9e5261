#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable source of uniform random integers; a fixed seed makes a run repeatable.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  // Uniform in [lo, hi], both ends included.
  int between(int lo, int hi) {
    // Own mapping instead of std::uniform_int_distribution so every standard library draws
    // the same sequence for one seed.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return lo + static_cast<int>((static_cast<uint64_t>(gen_()) * span) >> 32);
  }

 private:
  std::mt19937 gen_;
};

}  // namespace engine
