/*
 * Decides each chance roll from a seeded draw or a queued value.
 */
#include "app/script/script_random.h"

namespace app::script {

float script_random::chance_roll(float chance) {
  const float drawn = seeded_.range_float(0.0f, 1.0f);
  // The negated test also sends a NaN chance to the seeded draw, leaving the queue untouched.
  if (!(chance > 0.0f && chance < 1.0f) || fixed_.empty()) return drawn;
  const float roll = fixed_.front();
  fixed_.pop_front();
  return roll;
}

}  // namespace app::script
