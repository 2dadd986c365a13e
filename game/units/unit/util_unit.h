// Target lookup, hit rects and the real-time attack's critical roll of a
// unit; and the overlap tests of two units' bodies.
#pragma once

#include <memory>
#include <optional>

#include "game/core/geometry/lib_area.h"

namespace ns_unit {

class unit;
class unit_data;

class util_unit {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit";
  static util_unit& instance();

  // The opposing side's unit with the unit's stored target id, or null.
  unit* get_target_unit_using_target_id(const unit* in_unit) const;
  // The opposing side's unit with that instance id; null for no unit or an
  // id below 0. The unit's own side is never searched.
  unit* get_target_unit_using_target_id(const unit* in_unit, int in_target_id) const;
  // False for a missing unit or the unit itself; else whether the target
  // can be hurt.
  bool is_target_enable(const unit* in_unit, const unit* in_target) const;
  // The hit rect of a unit record, as a new rect; null without.
  std::unique_ptr<lib_area::rect_center> make_hit_rect(const unit_data* in_target_data) const;
  std::unique_ptr<lib_area::rect_center> make_rect(const unit_data* in_target_data) const {
    return make_hit_rect(in_target_data);
  }
  // The unit's hit area (none for no unit), and its body standing on its
  // foot point, half its height up.
  std::optional<lib_area::rect_center> make_hit_rect(const unit* in_unit) const;
  std::optional<lib_area::rect_center> make_rect(const unit* in_unit) const;
  // A 40% draw; false for no unit.
  bool is_critical(const unit* in_unit) const;
  // After a stun: the attack cooldown again when it is free; false for no
  // unit or a fallen one.
  bool do_after_buff_state_end(unit* in_unit) const;

 private:
  util_unit() = default;
};

class util_unit_collision {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_collision";
  static util_unit_collision& instance();

  // Whether the bodies' horizontal ranges overlap (touching is no overlap).
  bool is_collision_horizontal(const unit* in_src, const unit* in_dest) const;
  bool is_collision_horizontal_using_pos(float in_src_left, float in_src_right, float in_dest_left,
                                         float in_dest_right) const;
  // The same with the source range widened by in_range on both sides; false
  // when the source has no brain or data.
  bool is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest, float in_range) const;
  bool is_collision_horizontal(const unit*, const unit*, bool /*in_need_add_offset*/) const { return false; }
  // Whether the bodies' bottom-anchored rects overlap.
  bool is_collision(const unit* in_src, const unit* in_dest) const;
  static float get_range_offset(float in_offset, bool in_need_add_offset) { return in_need_add_offset ? in_offset : 0.0f; }

 private:
  util_unit_collision() = default;
};

}  // namespace ns_unit
