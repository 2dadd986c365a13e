/*
 * Gives views a default HP ratio, clamped to 0..1 and 0 without a positive maximum.
 */
#include "game/units/unit/unit_play_view.h"

namespace ns_unit {

float unit_play_view::hp_ratio() const {
  const int max = hp_max();
  if (max <= 0) return 0.0f;
  const float r = static_cast<float>(hp()) / static_cast<float>(max);
  return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

}  // namespace ns_unit
