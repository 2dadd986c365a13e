// The game's random generator. Every rule-level draw goes through one
// process-wide source; tests and replays install a seeded one, so the same
// seed and the same order of calls give the same battle.
#pragma once

#include <cstdint>
#include <memory>

class random_source {
 public:
  virtual ~random_source() = default;
  // A uniform integer in [a, b); a when b <= a.
  virtual int range_int(int a, int b) = 0;
  // A uniform float in [a, b], both ends possible.
  virtual float range_float(float a, float b) = 0;
  // The draw a roll against `chance` is decided by (it passes at or below
  // the chance): a uniform float in [0, 1]. A source may answer knowing the
  // chance (a script run fixes the rolls that can go either way).
  virtual float chance_roll(float chance) {
    (void)chance;
    return range_float(0.0f, 1.0f);
  }
};

// PCG32: the same sequence on every platform for a given seed.
class seeded_random_source final : public random_source {
 public:
  explicit seeded_random_source(std::uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint32_t next_u32();
  // Uniform in [0, span) for span >= 1, without modulo bias.
  std::uint32_t below(std::uint32_t span);

  int range_int(int a, int b) override;
  float range_float(float a, float b) override;

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

namespace game_random {

// The current source (a seeded source made from the wall clock on first use).
random_source& global();
// Replaces the source; null restores a fresh clock-seeded one.
void set_global(std::shared_ptr<random_source> src);
// Installs a seeded source and returns it.
seeded_random_source& seed(std::uint64_t seed);

}  // namespace game_random
