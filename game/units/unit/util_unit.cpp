/*
 * Small queries about units: who a unit is aiming at, which rectangles it occupies, and whether
 * two units overlap. Neither singleton holds any data; they read the units passed in and hand side
 * lookups, random draws and the geometry itself to other services. Null units are answered with
 * null, an empty value or false.
 */
#include "game/units/unit/util_unit.h"

#include "game/core/geometry/util_collision.h"
#include "game/core/random/util_mgr_random.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"

namespace ns_unit {

util_unit& util_unit::instance() {
  static util_unit inst;
  return inst;
}

unit* util_unit::get_target_unit_using_target_id(const unit* in_unit) const {
  // A null unit yields the id -1, which the other overload turns into null.
  return get_target_unit_using_target_id(in_unit, in_unit ? in_unit->target_id() : -1);
}

unit* util_unit::get_target_unit_using_target_id(const unit* in_unit, int in_target_id) const {
  if (!in_unit || in_target_id < 0) return nullptr;
  const int team = in_unit->team();
  if (team < 0) return nullptr;
  // Team 0 looks in side 1, and any other team looks in side 0. Negative teams were turned away
  // above, as they have no opposing side.
  return ns_seam::ask<battle_side_questions>().get_unit_using_id(team == 0 ? 1 : 0, in_target_id);
}

bool util_unit::is_target_enable(const unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_target || in_unit == in_target) return false;
  return in_target->is_hurt_enable();
}

// The caller owns the returned rect, which is a copy, so changing it does not affect the unit
// record.
std::unique_ptr<lib_area::rect_center> util_unit::make_hit_rect(const unit_data* in_target_data) const {
  if (!in_target_data || !in_target_data->rect_hit()) return nullptr;
  const auto& r = *in_target_data->rect_hit();
  return std::make_unique<lib_area::rect_center>(r.center_x(), r.center_y(), r.width(), r.height());
}

std::optional<lib_area::rect_center> util_unit::make_hit_rect(const unit* in_unit) const {
  return in_unit ? in_unit->rect_hit() : std::nullopt;
}

std::optional<lib_area::rect_center> util_unit::make_rect(const unit* in_unit) const {
  if (!in_unit) return std::nullopt;
  // The rect is built from its centre, while y is the unit's foot. A unit at y 100 with height 40
  // gets a centre at 120 and so spans 100 to 120 + 20 = 140.
  return lib_area::rect_center(in_unit->x(), in_unit->y() + in_unit->height_half(), in_unit->width(),
                               in_unit->height());
}

bool util_unit::do_after_buff_state_end(unit* in_unit) const {
  if (!in_unit || in_unit->is_dead()) return false;
  // The cooldown is added only when the unit could attack at once; one still running is left as it
  // is and not extended.
  if (in_unit->is_attack_cooltime_ok()) in_unit->add_attack_cooltime();
  return true;
}

bool util_unit::is_critical(const unit* in_unit) const {
  if (!in_unit) return false;
  return util_mgr_random::instance().is_random_prob_ok(0.4f);
}

util_unit_collision& util_unit_collision::instance() {
  static util_unit_collision inst;
  return inst;
}

bool util_unit_collision::is_collision_horizontal_using_pos(float in_src_left, float in_src_right,
                                                            float in_dest_left, float in_dest_right) const {
  return util_collision::instance().is_collision_horizontal(in_src_left, in_src_right, in_dest_left, in_dest_right);
}

bool util_unit_collision::is_collision_horizontal(const unit* in_src, const unit* in_dest) const {
  if (!in_src || !in_dest) return false;
  const float sx = in_src->x(), sw = in_src->width_half();
  const float dx = in_dest->x(), dw = in_dest->width_half();
  // Position is the middle of the body, so half a width goes to each side. With half widths of 5,
  // units at x 10 and 20 span 5 to 15 and 15 to 25, which only touch.
  return is_collision_horizontal_using_pos(sx - sw, sx + sw, dx - dw, dx + dw);
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              float in_range) const {
  if (!in_src || !in_dest || !in_src->brain() || !in_src->data()) return false;
  const float sx = in_src->x(), sw = in_src->width_half();
  const float dx = in_dest->x(), dw = in_dest->width_half();
  // Only the source grows. In the same example a range of 3 makes it 2 to 18, which overlaps 15 to
  // 25.
  return is_collision_horizontal_using_pos(sx - sw - in_range, sx + sw + in_range, dx - dw, dx + dw);
}

bool util_unit_collision::is_collision(const unit* in_src, const unit* in_dest) const {
  if (!in_src || !in_dest) return false;
  // Either unit may have no bottom rect, which counts as no collision. The results are kept in
  // locals because their addresses are passed on.
  auto a = in_src->area_rect_btm();
  auto b = in_dest->area_rect_btm();
  if (!a || !b) return false;
  return util_collision::instance().is_collision(&*a, &*b);
}

}  // namespace ns_unit
