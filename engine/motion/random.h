// A small seeded random source (PCG32) with the same sequence on every
// platform, so shakes and particles replay exactly from a seed.
#pragma once

#include <cstdint>

namespace engine {

class motion_random {
 public:
  explicit motion_random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed) {
    state_ = 0;
    next_u32();
    state_ += seed;
    next_u32();
  }

  std::uint32_t next_u32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // In [0, 1).
  float next_float() { return static_cast<float>(next_u32() >> 8) * (1.0f / 16777216.0f); }
  // In [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * next_float(); }
  // In [lo, hi] for integers.
  int range_int(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(next_u32() % span);
  }

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
