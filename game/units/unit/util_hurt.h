// Damage application of the turn battle: the damage of the attacking skill
// from the battle rules, a successful dodge cancelling it, a defence
// keeping 70 % of it (at least 1), HP lowered, the damage number shown and,
// at 0 HP, the death with kill credit for the attacker.
#pragma once

#include "game/core/enums/battle_enum.h"
#include "game/units/unit/unit_enum.h"

namespace ns_skill {
class skill_info;
}

namespace ns_bullet {
class bullet_obj_data;
}

namespace lib_area {
class rect_center;
}

namespace ns_unit {

class unit;

class util_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_hurt";
  using hurt_result = ns_battle::battle_enum::hurt_result;
  using command_type = ns_battle::battle_enum::command_type;

  static util_hurt& instance();

  // A skill hit of the turn battle: the attacker's skill on the target.
  hurt_result hurt_skill(unit* in_unit_from, unit* in_target, const ns_skill::skill_info* in_skill,
                         command_type in_defence_command, bool in_need_critical, bool in_dodge_succ) const;
  // Applies a damage already computed.
  hurt_result hurt(unit* in_unit, unit* in_unit_from, int in_damage, int in_skill_index,
                   unit_enum::attack_type in_attack_type, unit_enum::damage_type in_damage_type, bool in_is_critical,
                   command_type in_defence_command, bool in_dodge_succ) const;
  // A projectile hit of the real-time mode: the request's source, kinds
  // and flags with no skill, so the application refuses it.
  hurt_result hurt(unit* in_unit, const ns_bullet::bullet_obj_data* in_request) const;
  // The real-time hit: refused unless a battle runs unpaused with
  // processing enabled, from a known attack source, on a unit that can be
  // hurt; a hit that is not real changes nothing; else one point of damage
  // through the application.
  hurt_result hurt(unit* in_unit, unit* in_unit_from, int in_skill_index, unit_enum::attack_type in_attack_type,
                   unit_enum::damage_type in_damage_type, bool in_is_critical, bool in_use_hurt_ani,
                   const lib_area::rect_center* in_hit_rect, bool in_is_real,
                   unit_enum::attack_source in_attack_source) const;
  // The damage number, then the hit's explosion; true when the hurt unit exists.
  bool hurt_effect(unit* in_unit, int in_damage, unit* in_unit_from, bool in_is_critical) const;
  // The damage number alone (where damage numbers are shown).
  bool hurt_effect_string(int in_from_unit_type, unit* in_unit, int in_damage, bool in_is_critical) const;
  // No hit sound: true when the attacker exists.
  bool hurt_sound(const unit* in_unit_from, unit_enum::damage_type, bool) const { return in_unit_from != nullptr; }
  bool use_ability(unit*, unit*, int, unit_enum::attack_type) const { return false; }
  bool miss_effect(const lib_area::rect_center*) const { return false; }
  // floor(damage x 0.7) in single precision, at least 1.
  static int defended_damage(int in_damage);
};

}  // namespace ns_unit
