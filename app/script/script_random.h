// The game's random source in a script run: the seeded source every draw of
// the game comes from, whose next chance rolls a script may fix.
//
// A chance roll is the draw a roll against a chance is decided by (an
// escape, a capsule's hold, a dodge, a buff that stays: it passes at or
// below its chance). Only a roll that can go either way (a chance above 0
// and below 1) takes a fixed roll. A fixed roll stands in for the draw the
// seed gives, which is still drawn, so every later draw is the one the seed
// gives.
#pragma once

#include <cstdint>
#include <deque>

#include "game/core/random/random_source.h"

namespace app::script {

class script_random final : public random_source {
 public:
  explicit script_random(std::uint64_t seed) : seeded_(seed) {}

  int range_int(int a, int b) override { return seeded_.range_int(a, b); }
  float range_float(float a, float b) override { return seeded_.range_float(a, b); }
  float chance_roll(float chance) override;

  // The next chance rolls come out as these, in order, after those still waiting.
  void fix_next_rolls(const std::deque<float>& rolls) { fixed_.insert(fixed_.end(), rolls.begin(), rolls.end()); }
  void drop_fixed_rolls() { fixed_.clear(); }
  std::size_t fixed_rolls_left() const { return fixed_.size(); }

 private:
  seeded_random_source seeded_;
  std::deque<float> fixed_;
};

}  // namespace app::script
