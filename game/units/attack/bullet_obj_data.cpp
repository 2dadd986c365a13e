/*
 * Fills in a hit request when it is built and sorts attacks by kind and source. The constructor
 * stores its inputs unchanged except for the start point, which it settles once from the
 * attacker's position at that moment, so a later move of the attacker does not shift it.
 */
#include "game/units/attack/bullet_obj_data.h"

#include "game/core/text/util_mgr_format.h"
#include "game/units/unit/unit.h"

namespace ns_bullet {

bullet_obj_data::bullet_obj_data(ns_unit::unit* in_unit_from,
                                 std::shared_ptr<const ns_unit::unit_target_data> in_target_data, bool in_is_critical,
                                 int in_bullet_index, bool in_use_hurt_ani, attack_type in_attack_type,
                                 damage_type in_damage_type, float in_start_x, float in_start_y, float in_delay,
                                 float in_shake_time, bool in_is_real, attack_source in_attack_source)
    : unit_from_(in_unit_from),
      target_data_(std::move(in_target_data)),
      bullet_index_(in_bullet_index),
      is_critical_(in_is_critical),
      delay_(in_delay),
      use_hurt_ani_(in_use_hurt_ani),
      shake_time_(in_shake_time),
      attack_type_(in_attack_type),
      damage_type_(in_damage_type),
      is_real_(in_is_real),
      attack_source_(in_attack_source) {
  // Without an attacker the fallback point is (0, 0), so the position is read only after the null
  // test.
  const engine::vec2 own = in_unit_from ? in_unit_from->position().xy() : engine::vec2{};
  // Each axis falls back separately: a start of (0, 120) for a unit at (300, 80) becomes (300,
  // 120).
  start_pos_.x = util_mgr_format::is_approx_zero(in_start_x) ? own.x : in_start_x;
  start_pos_.y = util_mgr_format::is_approx_zero(in_start_y) ? own.y : in_start_y;
}

ns_unit::unit_enum::attack_type util_bullet::get_attack_type(const ns_unit::unit* /*in_unit_from*/,
                                                             bool in_is_skill_attack, bool in_is_sub_attack) {
  using t = ns_unit::unit_enum::attack_type;
  // The skill flag is tested first, so an attack flagged both skill and sub counts as SKILL.
  if (in_is_skill_attack) return t::SKILL;
  return in_is_sub_attack ? t::SUB : t::NORMAL;
}

ns_unit::unit_enum::attack_source util_bullet::get_attack_source(int in_unit_type) {
  using s = ns_unit::unit_enum::attack_source;
  return in_unit_type == static_cast<int>(ns_unit::unit_enum::unit_type::PET) ? s::PET : s::NONE;
}

}  // namespace ns_bullet
