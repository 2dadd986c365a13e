// What a unit asks of the effects above the units besides its looks: the
// camera shake of a hit, the damage number over a hurt unit and the charge
// effect of a creature type (its sound the unit plays through the interface
// itself). The effects answer them in
// ns_fx::install_answers; unanswered, the shake is refused and no effect is
// made.
#pragma once

#include <string>

namespace engine {
class game_object;
}

namespace ns_unit {

class unit;

class unit_effect_questions {
 public:
  virtual ~unit_effect_questions() = default;
  // The main camera's shake; false when refused.
  virtual bool camera_shake(float /*in_amount*/, float /*in_time*/, int /*in_vibrato*/, float /*in_delay*/) {
    return false;
  }
  // The damage number over the hurt unit (the attacker's unit type, the
  // critical flag, the text).
  virtual void show_damage_string(int /*in_attack_unit_type*/, unit* /*in_hurt*/, bool /*in_is_critical*/,
                                  const std::string& /*in_text*/) {}
  // The explosion of a hit on the unit.
  virtual void show_explosion(unit* /*in_hurt*/) {}
  // The particle of a buff shown on or taken off the unit.
  virtual void show_particle_buff(unit* /*in_unit*/, int /*in_buff_index*/) {}
  virtual void hide_particle_buff(unit* /*in_unit*/, int /*in_buff_index*/) {}
  // The charge effect of a creature type made under the parent, or null.
  virtual engine::game_object* make_effect_charge(engine::game_object* /*in_parent*/, int /*in_property*/) {
    return nullptr;
  }
};

}  // namespace ns_unit
