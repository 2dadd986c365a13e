/*
 * Draws random numbers from one 64-bit state and keeps the process-wide source in a single slot.
 * Integer and float ranges both go through below, which takes its bits from next_u32. Each
 * next_u32 call moves the state on, so an added, dropped or reordered draw changes the results
 * after it.
 */
#include "game/core/random/random_source.h"

#include <chrono>
#include <cmath>

void seeded_random_source::reseed(std::uint64_t seed) {
  state_ = 0;
  // The increment has to be odd for the state to run through all 2^64 values.
  inc_ = (seed << 1u) | 1u;
  next_u32();
  state_ += seed;
  next_u32();
}

std::uint32_t seeded_random_source::next_u32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // When rot is 0 the mask turns a left shift by 32, which is undefined, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t seeded_random_source::below(std::uint32_t span) {
  if (span <= 1) return 0;
  // Reject the top partial block so every value is equally likely.
  const std::uint32_t limit = static_cast<std::uint32_t>((0x100000000ULL / span) * span - 1ULL);
  while (true) {
    // For span 3 the limit is 4294967294, so only a draw of 4294967295 is repeated.
    const std::uint32_t r = next_u32();
    if (r <= limit) return r % span;
  }
}

int seeded_random_source::range_int(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting because b - a can overflow int; the widest span, 4294967295, still
  // fits 32 unsigned bits.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>(below(static_cast<std::uint32_t>(span))));
}

float seeded_random_source::range_float(float a, float b) {
  // 2^24 + 1 equally spaced steps from a to b, both ends included.
  const std::uint32_t k = below((1u << 24) + 1u);
  const float u = static_cast<float>(k) * (1.0f / 16777216.0f);
  float v = a + (b - a) * u;
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  // a + (b - a) can round to a neighbour of b, so the last step returns b itself.
  if (k == (1u << 24)) v = b;
  return v;
}

namespace game_random {

namespace {
std::shared_ptr<random_source>& slot() {
  static std::shared_ptr<random_source> src;
  return src;
}
std::shared_ptr<random_source> clock_seeded() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::make_shared<seeded_random_source>(static_cast<std::uint64_t>(t));
}
}  // namespace

random_source& global() {
  auto& s = slot();
  if (!s) s = clock_seeded();
  return *s;
}

void set_global(std::shared_ptr<random_source> src) { slot() = src ? std::move(src) : clock_seeded(); }

seeded_random_source& seed(std::uint64_t seed) {
  auto s = std::make_shared<seeded_random_source>(seed);
  seeded_random_source& ref = *s;
  slot() = std::move(s);
  return ref;
}

}  // namespace game_random
