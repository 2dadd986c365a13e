// The projectile requests of the real-time attack.
#include "game/core/text/util_mgr_format.h"
#include "game/core/seam/seam.h"
#include "game/units/attack/attack_questions.h"
#include "game/units/attack/bullet_obj_data.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_unit {

// Packs the shot into one shared request and returns the battle's answer to it. A missing unit, or
// a unit type without an attack source, gives false before the battle is asked.
bool util_attack::make_bullet(unit* in_unit, std::shared_ptr<const unit_target_data> in_target_data,
                              int in_bullet_index, bool in_use_hurt_ani, int in_delay_frame, bool in_is_sub_attack,
                              bool in_is_critical, float in_delay, float in_shake_time, float in_bullet_x,
                              float in_bullet_y, bool in_is_real) {
  if (!in_unit) return false;
  const auto source = ns_bullet::util_bullet::get_attack_source(in_unit->unit_type());
  if (source == unit_enum::attack_source::NONE) return false;
  auto& battle = ns_seam::ask<attack_questions>();
  float x = in_bullet_x;
  float y = in_bullet_y;
  // Both coordinates near zero count as no start point, so the shot starts at the unit, half its
  // rect height above the foot point: a unit at (2, 1) with a half height of 0.5 gives (2, 1.5). A
  // point with just one coordinate near zero is taken as given.
  if (util_mgr_format::is_approx_zero(in_bullet_x) && util_mgr_format::is_approx_zero(in_bullet_y)) {
    const engine::vec2 p = in_unit->position().xy();
    const float half = in_unit->data() ? in_unit->data()->rect_height_half() : 0.0f;
    x = p.x;
    y = p.y + half;
  } else {
    // Only a given point has the root height taken off: y 3 with a root of 1 becomes 2.
    y -= battle.calc_root_pos_y();
  }
  const auto attack_type = ns_bullet::util_bullet::get_attack_type(in_unit, false, in_is_sub_attack);
  const auto damage_type = ns_bullet::util_bullet::get_damage_type(in_unit, false, in_bullet_index);
  auto request = std::make_shared<ns_bullet::bullet_obj_data>(
      in_unit, std::move(in_target_data), in_is_critical, in_bullet_index, in_use_hurt_ani, attack_type, damage_type,
      x, y, in_delay, in_shake_time, in_is_real, source);
  return battle.make_bullet(std::move(request), in_delay_frame);
}

}  // namespace ns_unit
