/*
 * Keeps one shared unit_hooks object, built at the first get(), which install() replaces whole and
 * play_data() reads anew at each call.
 */
#include "game/units/unit/unit_hooks.h"

#include "game/core/seam/seam.h"
#include "game/units/unit/unit_effect_questions.h"
#include "game/units/unit/unit_play_view.h"

CM_DECLARE_SEAM(ns_unit::unit_effect_questions)

namespace ns_unit {

// The result stays within 0 and 1: 150 of 100 gives 1, -5 of 100 gives 0, and a maximum of 0 gives
// 0 instead of a division by zero.
float unit_play_view::hp_ratio() const {
  const int max = hp_max();
  if (max <= 0) return 0.0f;
  const float r = static_cast<float>(hp()) / static_cast<float>(max);
  return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

unit_hooks& unit_hooks::get() {
  static unit_hooks hooks;
  return hooks;
}

void unit_hooks::install(unit_hooks in_hooks) { get() = std::move(in_hooks); }

unit_play_view* unit_hooks::play_data(int in_team, int in_list_index) {
  if (in_team < 0 || in_list_index < 0) return nullptr;
  auto& h = get();
  return h.find_play_data ? h.find_play_data(in_team, in_list_index) : nullptr;
}

}  // namespace ns_unit

CM_DECLARE_SEAM(ns_unit::unit_effect_questions)

namespace ns_unit {

}  // namespace ns_unit
