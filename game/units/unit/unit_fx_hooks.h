// What a unit asks of the visual layer above it: the model object's tints
// and knock-back, the camera shake and the charge effect of a creature
// type. The effects install them at start-up (ns_fx::install_hooks) and the
// model layer may replace the tints; an answer not installed is "no model
// object" (refused, nothing shown). Kept apart from unit_hooks so that
// installing the battle's answers never drops the effects' ones.
#pragma once

#include <functional>

namespace engine {
class game_object;
}

namespace ns_unit {

class unit;

struct unit_fx_hooks {
  // The unit slides the offset in world units away from the opposing side
  // over 0.5 s; false without a side to slide from.
  std::function<bool(unit* in_unit, float in_offset)> knock_back;
  // The hurt tint (strength 0.7) and the appear tint (strength 1), each
  // fading out by itself over the duration; false without a model object.
  std::function<bool(unit* in_unit, float in_duration)> set_twinkle;
  std::function<bool(unit* in_unit, float in_duration)> set_twinkle_appear;
  std::function<bool(unit* in_unit)> reset_twinkle;
  std::function<bool(unit* in_unit)> reset_twinkle_appear;
  // The main camera's shake; false when refused.
  std::function<bool(float in_amount, float in_time, int in_vibrato, float in_delay)> camera_shake;
  // The charge effect of a creature type made under the parent, or null.
  std::function<engine::game_object*(engine::game_object* in_parent, int in_property)> make_effect_charge;
  // A sound effect by its number (the battle installs the interface's).
  std::function<void(int in_sound)> play_sound_effect;

  static unit_fx_hooks& get();
  // Back to nothing installed (tests).
  static void reset() { get() = unit_fx_hooks(); }
};

}  // namespace ns_unit
