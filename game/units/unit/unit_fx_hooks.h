// What a unit asks of the visual layer above it besides its model and render
// object: the camera shake and the charge effect of a creature type (its
// sound the unit plays through the interface itself). The effects install them at start-up (ns_fx::install_hooks); an
// answer not installed refuses and shows nothing. Kept apart from unit_hooks
// so that installing the battle's answers never drops the effects' ones.
#pragma once

#include <functional>

namespace engine {
class game_object;
}

namespace ns_unit {

class unit;

struct unit_fx_hooks {
  // The main camera's shake; false when refused.
  std::function<bool(float in_amount, float in_time, int in_vibrato, float in_delay)> camera_shake;
  // The charge effect of a creature type made under the parent, or null.
  std::function<engine::game_object*(engine::game_object* in_parent, int in_property)> make_effect_charge;

  static unit_fx_hooks& get();
  // Back to nothing installed (tests).
  static void reset() { get() = unit_fx_hooks(); }
};

}  // namespace ns_unit
